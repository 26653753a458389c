/*
 * Listens for finished pictures from Initialize until Dispose and sends one attribution event when
 * the running count equals a milestone in the table.
 */
#include "game/colouring/completion/completed_levels_tracker.h"

#include "ads_analytics/trackers/attribution_analytics_tracker.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_names.h"
#include "game/colouring/core/core_controller.h"

namespace Tindra {
namespace {

using namespace Orvane;

constexpr std::pair<int, const char*> cEventPerLevel[] = {
    {1, BAType::level_complete_1},   {2, BAType::level_complete_2},   {3, BAType::level_complete_3},
    {5, BAType::level_complete_5},   {10, BAType::level_complete_10}, {25, BAType::level_complete_25},
    {35, BAType::level_complete_35}, {50, BAType::level_complete_50},
};

}  // namespace

void CompletedLevelsTracker::Initialize() {
    _subscription = CoreController::OnMatchFinished().Subscribe([](int finishedCount) {
        // Looked up at each finish, so a tracker that is registered after Initialize is still
        // found; without one, nothing is sent.
        auto* tracker = AnalyticsManager::GetTracker<AttributionAnalyticsTracker>();
        for (const auto& [count, event] : cEventPerLevel) {
            // Only an exact match reports: a count of 5 sends its event, while 4 or 6 sends none.
            if (tracker && count == finishedCount) tracker->LogEvent(event, nullptr);
        }
    });
}

}  // namespace Tindra
