// What the units of the three ad formats share: the placements, the booking of revenue and its reporting.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "ads_analytics/ads/advertisement_manager_interface.h"

namespace Orvane {

class AdsCore;

// A unit listens to the service from its construction on, so the service must have started by then.
class AdsUnit {
public:
    virtual ~AdsUnit() = default;

    bool IsAdsLoaded() const { return _isAdsLoaded; }
    // Looks at the stored impressions once in two seconds. True if it then finds or starts a report.
    bool ProcessImpressions();

protected:
    // The current or last showing.
    struct Showing {
        std::string placementName;
        std::string adsTypeID;
    };

    explicit AdsUnit(AdsConfigs adsConfigs) : _adsConfigs(std::move(adsConfigs)) {}

    virtual AdsCore& Loader() = 0;

    // Null for a placement that is unknown or switched off.
    const MSConfigGame::AdsType* FindEnabledPlacement(const std::string& placementName) const;

    // Completes the record, stores it, and tells analytics and attribution.
    void BookRevenue(nlohmann::ordered_json record, const char* format);

    bool _isAdsLoaded = false;
    Showing _showing;
    Engine::Subscriptions _subscriptions;

private:
    static constexpr std::int64_t ProcessUpdateCooldown = 1;

    AdsConfigs _adsConfigs;
    std::int64_t _lastProcessAt = 0;
};

}  // namespace Orvane
