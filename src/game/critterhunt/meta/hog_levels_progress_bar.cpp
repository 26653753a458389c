/*
 * Shows the chest's progress either at once or as a rise from the previous count to the current
 * one. Each update from the manager runs Init again with the next model, so both cases pass
 * through the same code.
 */
#include "game/critterhunt/meta/hog_levels_progress_bar.h"

#include "game/critterhunt/meta/progress_bar.h"

namespace Tindra {

void HogLevelsProgressBar::Init(const HogProgressModelPtr& progressModel) {
    const HogProgressModel& model = *progressModel;
    if (model.ApplyPreviousProgress) {
        _levelsProgressBar.Init(model.PreviousProgress, model.NeededLevels, model.CurrentReward);
        _levelsProgressBar.PlayAnimation(model.PreviousProgress, model.NeededLevels,
                                         model.CurrentCompletedLevels);
        // The payment is started and not awaited, so it runs alongside the animation.
        if (model.IsFinishedByItemsCount()) Start(_progressManager->CollectRewardsAsync(DestroyToken()));
        _progressManager->ApplyPreviousProgress();
    } else {
        _levelsProgressBar.Init(model.CurrentCompletedLevels, model.NeededLevels, model.CurrentReward);
    }
    // Init renews this on every update, and the member holds one subscription at a time.
    _progressUpdated =
        _progressManager->OnProgressUpdated().Subscribe([this](const auto& next) { Init(next); });
}

}  // namespace Tindra
