// The hidden-pet mode's daily task: find so many pets before midnight, for one reward.
#pragma once

#include <cstdint>

#include "engine/core/reactive_property.h"
#include "engine/tasks/task.h"
#include "game/shared/inventory/inventory_item.h"

namespace Tindra {

struct HogDailyModel {
    // The reward has been handed over.
    Engine::ReactiveProperty<bool> IsFinished;
    // A consumable or a picture; null on a day without reward.
    InventoryItemPtr CurrentReward;
    Engine::ReactiveProperty<int> CurrentItemsCount;
    int NeededItemsCount = 0;
    int PreviousProgress = 0;
    // The rise from `PreviousProgress` has yet to be shown.
    bool ApplyPreviousProgress = false;
    std::int64_t EndOfDayTimeStamp = 0;
    int DayIndex = 0;

    bool IsFinishedByItemsCount() const { return CurrentItemsCount.Value() >= NeededItemsCount; }
    bool IsFinishedByTime() const;
    std::int64_t SecondsLeft() const;
};

using HogDailyModelPtr = std::shared_ptr<const HogDailyModel>;

class IHogDailyManager {
public:
    virtual ~IHogDailyManager() = default;

    virtual void UpdateCollectedItems(int collectedItems) = 0;
    // Marks the last rise as shown.
    virtual void ApplyPreviousProgress() = 0;
    // Never null. While the mode is off, its goal is out of reach.
    virtual HogDailyModelPtr HogDailyModel() const = 0;

    // Binds it in the locator, reads its file and starts the day's task.
    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token) = 0;
    // Leaves the progress bar time to fill, and then hands the reward over if it is still due.
    virtual Engine::Task<> CollectRewardsAsync(Engine::CancellationToken token) = 0;
    // At once, if the reward is due and no rise waits to be shown.
    virtual void TryCollectOldReward() = 0;

    // The task was finished, or replaced at midnight.
    virtual const Engine::Event<HogDailyModelPtr>& OnDailyUpdated() const = 0;
    // With the day's index.
    virtual const Engine::Event<int>& OnNewDailyInitialized() const = 0;

    // Unbinds it, and stops watching for midnight.
    virtual void Clear() = 0;
};

}  // namespace Tindra
