// Keeps the hidden-pet progress in the file "HogPlayerProgress", which it rewrites after every change.
#pragma once

#include "data/configs/config_types.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "ui/tutorial/tutorial_constants.h"

namespace Tindra {

// The getters hand out references into one record, so what a caller holds changes with later calls
// and must not outlive the provider. The methods that change progress save by themselves.
class HogPlayerProgressProvider final : public IHogPlayerProgressProvider {
public:
    static constexpr const char* cFileName = "HogPlayerProgress";

    // Unbinding here keeps the locator from pointing to a destroyed provider.
    ~HogPlayerProgressProvider() override { Clear(); }

    const HogPlayerProgressData& PlayerProgressData() const override { return _data; }
    // This one can be changed from outside, and such a change reaches the file only with the next
    // save.
    Orvane::HogTutorialProgressData& TutorialProgressData() override { return _data.HogTutorialProgressData; }
    const HogLevelData& GetHogLevelData() const override { return _data.HogLevelData; }
    const LevelProgressData& GetLevelProgressData() const override { return _data.HogLevelData.ProgressData; }
    int GetCurrentLevelFoundItemsCount() const override;
    // The unwrapped index, which may exceed the number of levels; use GetCurrentLevelId to look up
    // a config.
    int GetCurrentLevelIndex() const override { return _data.HogLevelData.CurrentLevelIndex; }
    int GetCurrentLevelId() const override;
    std::string GetCurrentLevelPrefabName() const override;
    int GetCurrentLevelProgress() const override;
    int CustomRepeat(int number, int length) const override;

    // Only a cancellation is passed on as such; other standard exceptions are logged and leave a
    // default record.
    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override;
    void NextLevel() override;
    void RestartLevel() override;
    void LoseHealth() override;
    void RestoreHealth() override;
    void FindItem(int id) override;
    void HighlightItem(int id) override;
    void ResetLevelProgressIfHealthIsZero(int health) override;
    void ResetLevelIfMainTutorialIsNotCompleted() override;
    void CompleteTutorial(const std::string& tutorialId) override;
    // Removes the binding but keeps the record and the file.
    void Clear() override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    void Validate();
    void CompleteTutorialIfFirstLevelIsCompleted();
    bool HasMainTutorialFlag() const {
        return _data.HogTutorialProgressData.Flags.contains(Orvane::TutorialConstants::MAIN_TUTORIAL_ID);
    }
    Orvane::ConfigPtr<MSConfigGame::LevelType> CurrentLevel() const;
    void Save() const;

    HogPlayerProgressData _data;
    // Declared after the record, so it is destroyed first, while the record still exists.
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
