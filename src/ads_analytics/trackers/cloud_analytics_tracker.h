// The tracker of the analytics and crash-report service, the only one that takes everything.
#pragma once

#include "engine/tasks/task.h"
#include "frame/analytics/analytic_tracker.h"

namespace Orvane {

class CloudAnalyticsTracker final : public AnalyticTrackerAbstract {
public:
    AnalyticTrackerAbstract& Initialize(const std::any& analyticInstance, bool isAttAuthorized) override;
    void LogEvent(const std::string& eventType, const AnalyticsParams& dict) override;
    void SetProperty(const std::string& key, const std::string& value) override;
    // Unlike the rest, dropped until the service is ready.
    void LogException(const std::exception& exception) override;
    void LeaveBreadcrumb(const std::string& bc, const AnalyticsParams& metadata) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> InitSdkAsync();
    Engine::Task<> PostInit();
    void ClearCrashReportCache();

    std::vector<std::pair<std::string, AnalyticsParams>> _crashReportQueue;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
