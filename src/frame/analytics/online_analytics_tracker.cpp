/*
 * Ties events to a log it borrows: Initialize stores the pointer, FlushEvents or an event logged
 * while forced flushes it, and Reset forgets it without deleting.
 */
#include "frame/analytics/online_analytics_tracker.h"

#include "frame/analytics/analytics_manager.h"

namespace Orvane {

AnalyticTrackerAbstract& OnlineAnalyticsTracker::Initialize(const std::any& logsService, bool) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing. The type must be
    // exactly IFlushableLog*, so a pointer to a derived class leaves the log unset.
    const auto* log = std::any_cast<IFlushableLog*>(&logsService);
    _onlineLogsService = log ? *log : nullptr;
    SetInitialized(true);
    FlushCache();
    return *this;
}

void OnlineAnalyticsTracker::Reset() {
    _onlineLogsService = nullptr;
    SetInitialized(false);
}

void OnlineAnalyticsTracker::LogEvent(const std::string&, const AnalyticsParams&) {
    if (AnalyticsManager::IsForce()) FlushEvents();
}

void OnlineAnalyticsTracker::FlushEvents() {
    if (_onlineLogsService) _onlineLogsService->Flush();
}

}  // namespace Orvane
