/*
 * Leads the player through a chain of steps, each of which asks for a number of completed levels
 * and pays one reward. InitializeAsync loads the record, and InitializeInternal turns it into the
 * model that callers read. UpdateCompletedLevels then moves the count, and either collecting
 * method pays, marks the step finished and goes on to the next. The record and the model hold the
 * same count and finish flag, so a change to one must go into the other.
 */
#include "game/critterhunt/goals/hog_progress_manager.h"

#include "config_game/config_hog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/locator/di.h"
#include "game/critterhunt/goals/goal_rules.h"
#include "game/shared/inventory/stackable_item.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"HogProgressManager"};

// A step without a goal would pay at every visit to the tab.
bool IsUsable(const ConfigPtr<MSConfigGame::HogProgressType>& step) {
    return step && step->levelcount() > 0 && !step->reward().tokens().empty();
}

// Step 0 stands in for a missing or faulty one. Null when that is no better.
ConfigPtr<MSConfigGame::HogProgressType> GetCurrentHogConfig(int index) {
    const auto& steps = GameConfigsAccessor::Instance()->HogProgress();
    if (const auto step = GoalRules::EntryOrFirst(steps, index); IsUsable(step)) return step;
    cLog.Error("The hidden-pet table has no usable step {0}", index);
    const auto first = GoalRules::EntryOrFirst(steps, 0);
    // Step 0 gets the same test, since it may be just as faulty. Null makes InitializeInternal
    // switch the feature off.
    return IsUsable(first) ? first : nullptr;
}

}  // namespace

Task<> HogProgressManager::InitializeAsync(CancellationToken token) {
    // Bound before the load, so a lookup during the wait already finds the manager, with the empty
    // model from its constructor. That model stays if the table is disabled.
    DI::Bind<IHogProgressManager>(*this);
    _data = co_await GoalRules::LoadRecordAsync<HogProgressData>(cLog, token);
    if (GameConfigsAccessor::Instance()->IsHogEnabled()) InitializeInternal();
}

Task<> HogProgressManager::CollectRewardsAsync(CancellationToken token) {
    // Holding the pointer keeps the old model alive over the wait, so a new model cannot take its
    // address and pass the comparison below.
    const HogProgressModelPtr model = _model;
    if (!co_await GoalRules::WaitToHandOverAsync(token)) co_return;
    // Meanwhile the tab may have been opened again, and have paid and moved on.
    if (model == _model && IsRewardDue()) CollectRewards();
}

void HogProgressManager::Clear() {
    DI::Unbind<IHogProgressManager>(*this);
}

void HogProgressManager::ApplyPreviousProgress() {
    _model->PreviousProgress = _model->CurrentCompletedLevels;
    _model->ApplyPreviousProgress = false;
}

void HogProgressManager::TryCollectOldReward() {
    // A gain that has not been applied yet holds the reward back until ApplyPreviousProgress
    // clears the flag.
    if (IsRewardDue() && !_model->ApplyPreviousProgress) CollectRewards();
}

void HogProgressManager::UpdateCompletedLevels(int levelsCount) {
    if (_isSwitchedOff || _model->IsFinished) return;
    // Must be read before the count is overwritten. If the count goes from 3 to 5, the model keeps
    // 3 as previous and sets the flag; if it stays at 3, the flag is false.
    _model->PreviousProgress = _model->CurrentCompletedLevels;
    _data.CurrentItemsCount = _model->CurrentCompletedLevels =
        GoalRules::CountTowards(_model->NeededLevels, _model->PreviousProgress, levelsCount);
    _model->ApplyPreviousProgress = _model->PreviousProgress < _model->CurrentCompletedLevels;
    GoalRules::Save(_data);
}

void HogProgressManager::InitializeInternal() {
    const bool isOver = _data.Index == HogProgressData::cNoStep || _data.IsFinished;
    const std::size_t steps = GameConfigsAccessor::Instance()->HogProgress().size();
    const int index = isOver ? GoalRules::NextIndex(_data.Index, steps) : _data.Index;
    // With a faulty step 7, the goal and reward come from step 0, but the index stays 7 in the
    // record and the model. The test for null comes before the record is replaced, so a table
    // without a usable step leaves the saved progress alone.
    const auto config = GetCurrentHogConfig(index);
    if (!config) return InitializeEmptyModel();
    if (isOver) InitializeNewProgress(index);

    _isSwitchedOff = false;
    _model = std::make_shared<HogProgressModel>(
        HogProgressModel{.CurrentIndex = index,
                         .CurrentReward = GoalRules::ConsumableOf(config->reward()),
                         .CurrentCompletedLevels = _data.CurrentItemsCount,
                         .NeededLevels = static_cast<int>(config->levelcount())});
}

void HogProgressManager::InitializeNewProgress(int index) {
    // Replaces the whole record, so the count and the finish flag fall back to their defaults. The
    // model built afterwards takes its count from here.
    _data = {.Index = index};
    GoalRules::Save(_data);
}

void HogProgressManager::InitializeEmptyModel() {
    _isSwitchedOff = true;
    _model = std::make_shared<HogProgressModel>(HogProgressModel{
        .CurrentReward = ItemConsumable::AsHints(0), .NeededLevels = GoalRules::cSwitchedOffGoal});
}

void HogProgressManager::CollectRewards() {
    // The reward is read from the current model, so it has to be handed over before
    // OnCurrentProgressCompleted puts the next one in its place.
    GoalRules::HandOver(_model->CurrentReward);
    ApplyCollectReward();
    OnCurrentProgressCompleted();
}

void HogProgressManager::ApplyCollectReward() {
    // The model's flag stops a second payment, and the record's flag makes InitializeInternal
    // choose the next step, even after a restart.
    _data.IsFinished = _model->IsFinished = true;
    GoalRules::Save(_data);
}

void HogProgressManager::OnCurrentProgressCompleted() {
    InitializeInternal();
    _onProgressUpdated.Raise(_model);
}

}  // namespace Tindra
