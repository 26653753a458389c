// Runs the daily task from the "hog" table, and keeps it in the file "HogDailyProgress".
#pragma once

#include "engine/scope/resolver.h"
#include "game/critterhunt/goals/goal_records.h"
#include "game/shared/critterhunt/hog_daily_manager_interface.h"

namespace Tindra {

// Keeps the task in two forms: _data is the record, and _model is what callers read and what
// OnDailyUpdated passes on. Clear and Dispose are separate ends, and Dispose stops the expiry
// timer and nothing else.
class HogDailyManager final : public IHogDailyManager, public Engine::IDisposable {
public:
    HogDailyManager() { InitializeEmptyModel(); }
    // The class is final, so this virtual call from the destructor reaches its own Clear.
    ~HogDailyManager() override { Clear(); }

    void UpdateCollectedItems(int collectedItems) override;
    void ApplyPreviousProgress() override;
    HogDailyModelPtr HogDailyModel() const override { return _model; }
    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override;
    Engine::Task<> CollectRewardsAsync(Engine::CancellationToken token) override;
    void TryCollectOldReward() override;
    const Engine::Event<HogDailyModelPtr>& OnDailyUpdated() const override { return _onDailyUpdated; }
    const Engine::Event<int>& OnNewDailyInitialized() const override { return _onNewDailyInitialized; }
    void Clear() override;
    void Dispose() override { _expiryTimer.Stop(); }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    // Today's task: the saved one while it lasts, and otherwise the next.
    void InitializeInternal();
    void InitializeNewDaily(int index);
    void InitializeEmptyModel();
    Engine::Task<> RunExpirationTimerAsync();

    // Reads _model without a null test, so a model must exist from the constructor on. Once
    // IsFinished is set the answer turns false, which keeps one task from paying twice.
    bool IsRewardDue() const { return _model->IsFinishedByItemsCount() && !_model->IsFinished.Value(); }
    void CollectRewards();
    void ApplyCollectReward();

    HogDailyProgressData _data;
    std::shared_ptr<Tindra::HogDailyModel> _model;
    bool _isSwitchedOff = true;
    Engine::Event<HogDailyModelPtr> _onDailyUpdated;
    Engine::Event<int> _onNewDailyInitialized;
    Engine::Task<> _expiryTimer;
    // Declared last and so destroyed first, while the timer, the events and the model still exist.
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
