// Runs the chest's steps from the "hog" table, and keeps the current one in the file "HogProgress".
#pragma once

#include "game/critterhunt/goals/goal_records.h"
#include "game/shared/critterhunt/hog_progress_manager_interface.h"

namespace Tindra {

class HogProgressManager final : public IHogProgressManager {
public:
    HogProgressManager() { InitializeEmptyModel(); }
    ~HogProgressManager() override { Clear(); }

    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override;
    Engine::Task<> CollectRewardsAsync(Engine::CancellationToken token) override;
    void Clear() override;
    HogProgressModelPtr ProgressModel() const override { return _model; }
    void ApplyPreviousProgress() override;
    const Engine::Event<HogProgressModelPtr>& OnProgressUpdated() const override {
        return _onProgressUpdated;
    }
    void TryCollectOldReward() override;
    void UpdateCompletedLevels(int levelsCount) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    // The saved step while it is unfinished, and otherwise the next.
    void InitializeInternal();
    void InitializeNewProgress(int index);
    void InitializeEmptyModel();

    bool IsRewardDue() const { return _model->IsFinishedByItemsCount() && !_model->IsFinished; }
    void CollectRewards();
    void ApplyCollectReward();
    void OnCurrentProgressCompleted();

    HogProgressData _data;
    std::shared_ptr<HogProgressModel> _model;
    bool _isSwitchedOff = true;
    Engine::Event<HogProgressModelPtr> _onProgressUpdated;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
