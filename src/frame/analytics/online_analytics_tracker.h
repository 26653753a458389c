// The backend's tracker. No event is mapped to a financial log record, so all it does is flush that log.
#pragma once

#include "frame/analytics/analytic_tracker.h"

namespace Orvane {

// The side of the financial log client that the tracker uses.
class IFlushableLog {
public:
    virtual ~IFlushableLog() = default;
    virtual void Flush() = 0;
};

class OnlineAnalyticsTracker final : public AnalyticTrackerAbstract {
public:
    // Keeps `logsService` if it is an `IFlushableLog*`, until Reset.
    AnalyticTrackerAbstract& Initialize(const std::any& logsService, bool isAttAuthorized) override;
    void Reset();

    void LogEvent(const std::string& eventType, const AnalyticsParams& dict) override;
    // The backend learns who the player is from the session.
    void SetProperty(const std::string&, const std::string&) override {}
    void FlushEvents() override;

private:
    IFlushableLog* _onlineLogsService = nullptr;
};

}  // namespace Orvane
