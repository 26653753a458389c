// The hidden-pet mode's chest: a round of steps, each of which pays a consumable for so many levels.
#pragma once

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "game/shared/inventory/inventory_item.h"

namespace Tindra {

struct HogProgressModel {
    // The reward has been collected.
    bool IsFinished = false;
    int CurrentIndex = 0;
    InventoryItemPtr CurrentReward;
    int CurrentCompletedLevels = 0;
    int NeededLevels = 0;
    int PreviousProgress = 0;
    // The rise from `PreviousProgress` has yet to be shown.
    bool ApplyPreviousProgress = false;

    bool IsFinishedByItemsCount() const { return CurrentCompletedLevels >= NeededLevels; }
};

using HogProgressModelPtr = std::shared_ptr<const HogProgressModel>;

class IHogProgressManager {
public:
    virtual ~IHogProgressManager() = default;

    // Binds it in the locator, reads its file and starts the current step.
    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token) = 0;
    // Leaves the progress bar time to fill; then, if the reward is still due, pays it and moves on.
    virtual Engine::Task<> CollectRewardsAsync(Engine::CancellationToken token) = 0;
    // Unbinds it.
    virtual void Clear() = 0;

    // Never null. While the mode is off, its goal is out of reach.
    virtual HogProgressModelPtr ProgressModel() const = 0;
    // Marks the last rise as shown.
    virtual void ApplyPreviousProgress() = 0;
    // The next step has begun.
    virtual const Engine::Event<HogProgressModelPtr>& OnProgressUpdated() const = 0;
    // At once, if the reward is due and no rise waits to be shown.
    virtual void TryCollectOldReward() = 0;
    virtual void UpdateCompletedLevels(int levelsCount) = 0;
};

}  // namespace Tindra
