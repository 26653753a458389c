// The tracker of the social network's app events. It also starts that service, which social sign-in needs.
#pragma once

#include "engine/tasks/task_scope.h"
#include "frame/analytics/analytic_tracker.h"

namespace Orvane {

class SocialNetworkAnalyticsTracker final : public AnalyticTrackerAbstract {
public:
    AnalyticTrackerAbstract& Initialize(const std::any& analyticInstance, bool isAttAuthorized) override;
    // "level_end" goes out as the network's own event for it.
    void LogEvent(const std::string& eventType, const AnalyticsParams& dict) override;
    void SetProperty(const std::string& key, const std::string& value) override;

private:
    void InitSdkCallback();
    void OnHideApp(bool isGameShown);

    bool _isAttAuthorized = false;
    std::optional<float> _timeScale;  // the game's own, while the service covers it
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
