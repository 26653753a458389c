#include "app/tables/tables.h"

namespace Tindra {

std::vector<Orvane::AnalyticsManager::TrackerFactory> TrackerTable() {
    std::vector<Orvane::AnalyticsManager::TrackerFactory> trackers;
    return trackers;
}

}  // namespace Tindra
