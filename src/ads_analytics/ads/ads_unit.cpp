/*
 * Holds the bookkeeping shared by all ad formats. A paid impression is completed from the current
 * showing, stored through the loader, and then passed to analytics and attribution.
 */
#include "ads_analytics/ads/ads_unit.h"

#include "ads_analytics/ads/ads_core.h"
#include "ads_analytics/trackers/attribution_analytics_tracker.h"
#include "config_game/config_ads_types.pb.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/time/time_data.h"

namespace Orvane {

bool AdsUnit::ProcessImpressions() {
    const std::int64_t now = TimeData::ServerUnixTimeNow();
    // With the limit at 1, a look at second 100 refuses 101 and allows 102. The refusal returns
    // false, just as an idle loader may, so the caller can go on to the next unit.
    if (now - _lastProcessAt <= ProcessUpdateCooldown) return false;
    _lastProcessAt = now;
    return Loader().ProcessImpressions();
}

const MSConfigGame::AdsType* AdsUnit::FindEnabledPlacement(const std::string& placementName) const {
    const auto found = _adsConfigs.find(placementName);
    return found != _adsConfigs.end() && found->second->isenabled() ? found->second.get() : nullptr;
}

// Takes the record by value, so the defaults go into a copy and not into what other listeners
// receive.
void AdsUnit::BookRevenue(ImpressionRecord record, const char* format) {
    // Reads through a reference, so calls after the defaults are filled in return the completed
    // values.
    const auto text = [&record](const char* key) { return TextOf(record, key); };
    record["ads_type_id"] = _showing.adsTypeID;
    record["format"] = format;
    // A placement given by the service takes precedence over the one remembered from the showing.
    if (text("placement").empty()) record["placement"] = _showing.placementName;
    if (text("network").empty()) record["network"] = "test";
    if (text("precision").empty()) record["precision"] = "exact";
    Loader().AddEntry(record);

    const double revenue = RevenueOf(record);
    OrvaneAnalytics::AdImpression(text("platform"), text("placement"), text("network"), text("ad_unit_name"),
                                  format, revenue);
    if (auto* attribution = AnalyticsManager::GetTracker<AttributionAnalyticsTracker>()) {
        attribution->LogAdEvent(revenue, text("network"), text("ad_unit_id"), text("placement"));
    }
}

}  // namespace Orvane
