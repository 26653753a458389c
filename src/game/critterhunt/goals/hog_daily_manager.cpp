/*
 * Runs the daily task from a saved record, _data, and a shared model built from it for the rest of
 * the game. InitializeAsync loads the record, builds the model and starts a timer, which builds a
 * new model when the day ends and announces it. Finds enter through UpdateCollectedItems, and a
 * due reward is paid through CollectRewardsAsync or TryCollectOldReward. Changes go to both the
 * record and the model, and the record is saved. If the table has no usable day, a switched-off
 * model takes its place.
 */
#include "game/critterhunt/goals/hog_daily_manager.h"

#include "config_game/config_hog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/time/time_data.h"
#include "frame/utils/collection_extensions.h"
#include "game/critterhunt/goals/goal_rules.h"
#include "game/shared/inventory/item_match.h"
#include "game/shared/inventory/stackable_item.h"
#include "pdata/bonus_matches.pb.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"HogDailyManager"};

constexpr Seconds cExpiryCheckPeriod{1};
constexpr const char* cBonusCategory = "bonus";

std::uint32_t NextLocalMidnight() {
    using std::chrono::days;
    // The local time is cut down to its day and one day is added. 15:30 on the 3rd gives 00:00 on
    // the 4th, and midnight itself gives the next midnight, so the result lies ahead of the
    // present.
    const auto today = std::chrono::floor<days>(TimeData::FromUnixTimeNotUtc(TimeData::UnixTimeNow()));
    return TimeData::ToUnixTime(LocalDateTime(today + days(1)));
}

// The pool's order decides which picture comes next. The result is null if the pool is missing or
// the player owns all of it. Without a profiles manager nothing counts as owned, so the first
// picture is chosen.
InventoryItemPtr FirstPictureNotOwned(const std::string& poolName) {
    const auto& pools = GameConfigsAccessor::Instance()->HogDailyMatchPools();
    if (!pools.contains(poolName)) return nullptr;
    const auto* profiles = DI::TryGet<IProfilesManager>();
    const auto owned = profiles ? profiles->GetBonusMatches() : std::vector<MSPData::BonusMatchEntry>();
    for (const auto& picture : pools.at(poolName)) {
        const auto isIt = [&](const auto& entry) { return entry.matchtypeid() == picture->matchtypeid(); };
        if (std::ranges::none_of(owned, isIt))
            return std::make_shared<ItemMatch>(picture->matchtypeid(), cBonusCategory);
    }
    return nullptr;
}

InventoryItemPtr RandomConsumable(const std::string& poolName) {
    const auto& pools = GameConfigsAccessor::Instance()->HogDailyConsPools();
    if (!pools.contains(poolName)) return nullptr;
    // A random pick needs at least one entry.
    if (pools.at(poolName).empty()) {
        cLog.Error("The consumable pool {0} is empty", poolName);
        return nullptr;
    }
    return GoalRules::ConsumableOf(CollectionExtensions::GetRandom(pools.at(poolName))->reward());
}

InventoryItemPtr GetCurrentDailyReward(const MSConfigGame::HogDailyType& config) {
    // An order below 1 marks a day with a fixed consumable. Other days give a picture, or a random
    // consumable once no new picture is left.
    if (config.pictureorder() < 1) return GoalRules::ConsumableOf(config.consumablereward());
    const InventoryItemPtr picture = FirstPictureNotOwned(config.matchespoolname());
    return picture ? picture : RandomConsumable(config.consumablepoolname());
}

}  // namespace

void HogDailyManager::UpdateCollectedItems(int collectedItems) {
    if (_isSwitchedOff || _model->IsFinished.Value()) return;
    _model->PreviousProgress = _model->CurrentItemsCount.Value();
    // With 20 needed, 18 counted and 5 found, the count becomes 20 and PreviousProgress stays 18,
    // which gives a bar its start and end.
    _data.CurrentItemsCount =
        GoalRules::CountTowards(_model->NeededItemsCount, _model->PreviousProgress, collectedItems);
    // Set before the count is published, so that observers of the count see matching values. While
    // it is true, TryCollectOldReward holds the reward back.
    _model->ApplyPreviousProgress = _model->PreviousProgress < _data.CurrentItemsCount;
    _model->CurrentItemsCount.Set(_data.CurrentItemsCount);
    GoalRules::Save(_data);
}

void HogDailyManager::ApplyPreviousProgress() {
    _model->PreviousProgress = _model->CurrentItemsCount.Value();
    _model->ApplyPreviousProgress = false;
}

Task<> HogDailyManager::InitializeAsync(CancellationToken token) {
    // Bound before the first wait, so that others can find the manager while the record loads.
    DI::Bind<IHogDailyManager>(*this);
    _data = co_await GoalRules::LoadRecordAsync<HogDailyProgressData>(cLog, token);
    if (!GameConfigsAccessor::Instance()->IsHogEnabled()) co_return;
    InitializeInternal();
    // The timer reads _model at once after its first delay, so it starts after the model is built.
    _expiryTimer = RunExpirationTimerAsync();
}

Task<> HogDailyManager::CollectRewardsAsync(CancellationToken token) {
    // InitializeInternal makes a new model object, so comparing pointers after the wait shows
    // whether the day has changed. Holding the old one also keeps its address from being reused.
    const HogDailyModelPtr model = _model;
    if (!co_await GoalRules::WaitToHandOverAsync(token)) co_return;
    // Meanwhile the tab may have been opened again and have paid, or the day may have ended.
    if (model == _model && IsRewardDue()) CollectRewards();
}

void HogDailyManager::TryCollectOldReward() {
    // Pays a reward left from an earlier visit, provided no progress is still to be shown and the
    // day has not run out.
    if (IsRewardDue() && !_model->ApplyPreviousProgress && !_model->IsFinishedByTime()) CollectRewards();
}

void HogDailyManager::Clear() {
    DI::Unbind<IHogDailyManager>(*this);
    Dispose();
}

void HogDailyManager::InitializeInternal() {
    const auto& days = GameConfigsAccessor::Instance()->HogDaily();
    const bool isOver = TimeData::LocalTimestampSec() >= _data.FinishTimestamp;
    // A timestamp of 0 means no task has begun, so the first day is 0 and not 1. Later, day 6 of 7
    // is followed by 0. However many days were missed, the index moves on by one.
    const int next = _data.FinishTimestamp == 0 ? 0 : GoalRules::NextIndex(_data.DayIndex, days.size());
    const int index = isOver ? next : _data.DayIndex;
    const auto config = GoalRules::EntryOrFirst(days, index);
    if (!config) {
        cLog.Error("The hidden-pet table has no day {0}", index);
        return InitializeEmptyModel();
    }
    // Done after the table lookup, so a missing day leaves the saved record untouched.
    if (isOver) InitializeNewDaily(index);

    _isSwitchedOff = false;
    _model = std::make_shared<Tindra::HogDailyModel>(
        Tindra::HogDailyModel{.IsFinished = ReactiveProperty(_data.IsFinished),
                              .CurrentReward = GetCurrentDailyReward(*config),
                              .CurrentItemsCount = ReactiveProperty(_data.CurrentItemsCount),
                              .NeededItemsCount = static_cast<int>(config->itemscount()),
                              .EndOfDayTimeStamp = _data.FinishTimestamp,
                              .DayIndex = index});
}

void HogDailyManager::InitializeNewDaily(int index) {
    // The members not named here return to their defaults, which clears the count and the finished
    // flag.
    _data = {.DayIndex = index, .FinishTimestamp = NextLocalMidnight()};
    GoalRules::Save(_data);
    // The new model does not exist yet at this point, so subscribers must rely on the index they
    // are given.
    _onNewDailyInitialized.Raise(index);
}

void HogDailyManager::InitializeEmptyModel() {
    // This flag stops the counting and ends the expiry timer's loop.
    _isSwitchedOff = true;
    _model = std::make_shared<Tindra::HogDailyModel>();
    _model->CurrentReward = ItemConsumable::AsHints(0);
    _model->NeededItemsCount = GoalRules::cSwitchedOffGoal;
}

Task<> HogDailyManager::RunExpirationTimerAsync() {
    while (!_isSwitchedOff) {
        co_await Delay(cExpiryCheckPeriod);
        // _model is read anew in each round, since InitializeInternal replaces it.
        if (_model->SecondsLeft() > 0) continue;
        InitializeInternal();
        // Raised after the new model is in place, because subscribers such as the analytics
        // tracker read it from the manager.
        _onDailyUpdated.Raise(_model);
    }
}

void HogDailyManager::CollectRewards() {
    GoalRules::HandOver(_model->CurrentReward);
    ApplyCollectReward();
}

void HogDailyManager::ApplyCollectReward() {
    _data.IsFinished = true;
    // Saved before observers hear of it, so the payment is on record whatever they do next.
    GoalRules::Save(_data);
    // This comes before the update event: the tracker reports the claim on this change, and drops
    // that subscription when the update arrives.
    _model->IsFinished.Set(true);
    _onDailyUpdated.Raise(_model);
}

}  // namespace Tindra
