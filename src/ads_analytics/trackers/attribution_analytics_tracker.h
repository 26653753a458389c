// The attribution service's tracker: twelve conversion events and ad revenue out, the install's origin in.
#pragma once

#include "engine/tasks/task_scope.h"
#include "frame/analytics/analytic_tracker.h"
#include "platform/attribution_sdk.h"

namespace Orvane {

class AttributionAnalyticsTracker final : public AnalyticTrackerAbstract, public IAttributionSource {
public:
    AnalyticTrackerAbstract& Initialize(const std::any& analyticInstance, bool isAttAuthorized) override;
    // Drops the parameters, and every event that has no token.
    void LogEvent(const std::string& eventType, const AnalyticsParams& dict) override;
    void SetProperty(const std::string& key, const std::string& value) override;

    // Never queued.
    void LogAdEvent(double revenue, const std::string& network, const std::string& adUnitID,
                    const std::string& placement);

    // The last ones reported, which are in place when OnGetAttributes and OnGetAdid are raised.
    const std::optional<Platform::Attribution>& Attributes() const { return _attributes; }
    const std::optional<std::string>& Adid() const { return _adid; }

    std::optional<std::string> AttributionToken() const override;
    std::string AttributionAdid() const override { return _adid.value_or(""); }

private:
    Platform::AttributionConfig MakeConfig();
    void OnSession(bool isTracked);
    void OnAttributionChanged(const Platform::Attribution& attribution);
    void OnAdid(const std::string& adid);

    std::optional<Platform::Attribution> _attributes;
    std::optional<std::string> _adid;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
