/*
 * Reports a hidden-pet level's progress and end to analytics. Start reads the screen id once, sets
 * the threshold and subscribes to progress, level end and restart. Progress is sent only when it
 * has reached the threshold, which then moves up a step, while the end of a level is sent
 * regardless.
 */
#include "game/critterhunt/analytics/core_analytics_tracker.h"

#include "config_game/config_levels.pb.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "game/critterhunt/analytics/round_to_decimals.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/level/level_model.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"

namespace Tindra {

using namespace Orvane;

namespace {

constexpr double cProgressStep = 0.1;

}  // namespace

void CoreAnalyticsTracker::Start() {
    _screenId = DI::Get<ISceneController>()->GetPayloads().Get<std::string>(PayloadKeys::cScreenId,
                                                                            BAScreenId::undefined);
    // Set before the subscriptions, so that the first progress event meets a threshold taken from
    // the level's present state.
    ResetProgressThreshold();
    _subscriptions += _levelModel.NormalizedProgress().OnChanged().Subscribe(
        [this](float progress) { SendLevelProgress(progress); });
    _subscriptions +=
        _broker.Subscribe<LevelEndMsg>([this](const LevelEndMsg& end) { SendLevelEnd(end.Success); });
    _subscriptions += _levelManager.OnRestartLevel.Subscribe([this] { ResetProgressThreshold(); });
}

// The threshold rises by one step however far the progress jumped, and so catches up over the next pets.
void CoreAnalyticsTracker::SendLevelProgress(float progress) {
    // From a threshold of 0, a progress of 0.34 is sent as 0.3 and raises the threshold to 0.1.
    // The next, 0.36, passes again, is sent as 0.4 and raises it to 0.2.
    if (progress < _progressThreshold) return;
    OrvaneAnalytics::HogLevelProgress(_levelManager.CurrentLevelConfig()->prefabname(), _screenId,
                                      RoundToDecimals(progress, 1), _levelModel.RequiredItemsCount().Value(),
                                      _levelModel.CollectedItemsCount().Value());
    // Rounded at each step, because 0.1 has no exact binary form and the errors would add up.
    _progressThreshold = RoundToDecimals(_progressThreshold + cProgressStep, 1);
}

// The counts are read when the message arrives, so the model must still hold the ended level's
// figures.
void CoreAnalyticsTracker::SendLevelEnd(bool success) const {
    OrvaneAnalytics::HogLevelEnd(_levelManager.CurrentLevelConfig()->prefabname(), _screenId, success,
                                 _levelModel.RequiredItemsCount().Value(),
                                 _levelModel.CollectedItemsCount().Value(),
                                 _progressProvider.GetCurrentLevelIndex());
}

// A level that stands at 0.42 gets a threshold of 0.4.
void CoreAnalyticsTracker::ResetProgressThreshold() {
    _progressThreshold = RoundToDecimals(_levelModel.NormalizedProgress().Value(), 1);
}

}  // namespace Tindra
