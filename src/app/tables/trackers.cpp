/*
 * Lists factories, not trackers: each lambda makes a new tracker when it is called, so building
 * the table constructs none, and the order of the lines is the order of the list.
 */
#include "ads_analytics/trackers/attribution_analytics_tracker.h"
#include "ads_analytics/trackers/cloud_analytics_tracker.h"
#include "ads_analytics/trackers/social_network_analytics_tracker.h"
#include "app/tables/tables.h"

namespace Tindra {

std::vector<Orvane::AnalyticsManager::TrackerFactory> TrackerTable() {
    std::vector<Orvane::AnalyticsManager::TrackerFactory> trackers;
    trackers.push_back([] { return std::make_unique<Orvane::AttributionAnalyticsTracker>(); });
    trackers.push_back([] { return std::make_unique<Orvane::CloudAnalyticsTracker>(); });
    trackers.push_back([] { return std::make_unique<Orvane::SocialNetworkAnalyticsTracker>(); });
    return trackers;
}

}  // namespace Tindra
