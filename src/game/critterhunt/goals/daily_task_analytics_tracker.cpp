/*
 * Turns the daily manager's events and the values of its current model into analytics events. The
 * start of a task has a subscription of its own, made before the manager initialises, while the
 * rest belong to one model and are renewed when the manager reports an update. Changes of the item
 * count lead to the completion and progress events, and the finished flag leads to the claim
 * event.
 */
#include "game/critterhunt/goals/daily_task_analytics_tracker.h"

#include "config_game/config_reward.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/analytics/orvane_analytics.h"
#include "game/critterhunt/analytics/round_to_decimals.h"
#include "game/shared/inventory/item_match.h"

namespace Tindra {

using namespace Orvane;

namespace {

constexpr double cThresholdStep = 0.1;

}  // namespace

void DailyTaskAnalyticsTracker::SubscribeToNewDailyInitialized() {
    if (!GameConfigsAccessor::Instance()->IsHogEnabled()) return;
    // The manager raises this event inside its own initialisation, so a later subscription would
    // miss a day that starts there.
    _taskStarted = _dailyManager.OnNewDailyInitialized().Subscribe(SendTaskStart);
}

void DailyTaskAnalyticsTracker::Initialize() {
    // This method is also the handler of OnDailyUpdated. Clearing first drops the subscriptions to
    // the old model and prevents double reports.
    _subscriptions.Clear();
    if (!GameConfigsAccessor::Instance()->IsHogEnabled()) return;
    _subscriptions += _dailyManager.OnDailyUpdated().Subscribe([this](const auto&) { OnModelChanged(); });

    const HogDailyModelPtr model = _dailyManager.HogDailyModel();
    // A finished task has no more progress or claim to report, so just the manager's updates are
    // watched until the next day.
    if (!model->IsFinished.Value()) {
        _subscriptions += model->CurrentItemsCount.OnChanged().Subscribe(
            [this](int value) { OnTaskCurrentItemsChanged(value); });
        _subscriptions +=
            model->IsFinished.Subscribe([this](bool received) { SendOnRewardReceived(received); });
    }
    _levelProgressThresholdPercents = RoundToDecimals(GetCurrentLevelProgress(), 1);
}

void DailyTaskAnalyticsTracker::Dispose() {
    // Kept apart from the others because Initialize clears those, and the start event must outlast
    // that.
    _taskStarted.Reset();
    _subscriptions.Clear();
}

void DailyTaskAnalyticsTracker::OnTaskCurrentItemsChanged(int value) {
    SendTaskComplete();
    SendTaskProgress(value);
}

void DailyTaskAnalyticsTracker::SendTaskStart(int dayIndex) {
    OrvaneAnalytics::HogDailyTaskStart(dayIndex);
}

void DailyTaskAnalyticsTracker::SendTaskComplete() const {
    const HogDailyModelPtr model = _dailyManager.HogDailyModel();
    if (model->IsFinishedByItemsCount()) OrvaneAnalytics::HogDailyTaskComplete(model->DayIndex);
}

void DailyTaskAnalyticsTracker::SendTaskProgress(int value) {
    const double progress = GetCurrentLevelProgress();
    // With 20 items and a threshold of 0, the first find (0.05) is reported and the threshold
    // becomes 0.1. The second (0.1) is reported and makes it 0.2, the third (0.15) is silent, and
    // the fourth (0.2) is reported.
    if (_levelProgressThresholdPercents > progress) return;
    const HogDailyModelPtr model = _dailyManager.HogDailyModel();
    OrvaneAnalytics::HogDailyTaskProgress(model->DayIndex, progress, model->NeededItemsCount, value);
    // Rounding keeps the threshold on exact tenths. Summed as doubles, three steps of 0.1 give
    // slightly more than 0.3, and a progress of 0.3 would then be skipped.
    _levelProgressThresholdPercents = RoundToDecimals(_levelProgressThresholdPercents + cThresholdStep, 1);
}

void DailyTaskAnalyticsTracker::SendOnRewardReceived(bool received) const {
    const InventoryItemPtr reward = _dailyManager.HogDailyModel()->CurrentReward;
    if (!received || !reward) return;
    const bool isPicture = std::dynamic_pointer_cast<ItemMatch>(reward) != nullptr;
    OrvaneAnalytics::HogDailyTaskRewardClaim(isPicture ? "image" : "currency", reward->Name(),
                                             reward->TokenRewardEntry().count());
}

double DailyTaskAnalyticsTracker::GetCurrentLevelProgress() const {
    const HogDailyModelPtr model = _dailyManager.HogDailyModel();
    // A task that needs nothing counts as complete, which also avoids a division by zero.
    if (model->NeededItemsCount <= 0) return 1;
    return RoundToDecimals(
        static_cast<float>(model->CurrentItemsCount.Value()) / static_cast<float>(model->NeededItemsCount),
        3);
}

}  // namespace Tindra
