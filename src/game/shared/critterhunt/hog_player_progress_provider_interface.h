// The player's saved progress in the hidden-pet mode, in the application scope and in the locator.
#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "game/shared/critterhunt/hog_player_progress_data.h"

namespace Tindra {

class IHogPlayerProgressProvider : public Orvane::ITutorialProgressProvider {
public:
    // With fewer, the mode cannot be played.
    static constexpr int cLeastLevelCount = 2;

    virtual const HogPlayerProgressData& PlayerProgressData() const = 0;
    virtual const HogLevelData& GetHogLevelData() const = 0;
    virtual const LevelProgressData& GetLevelProgressData() const = 0;
    virtual int GetCurrentLevelFoundItemsCount() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;

    // These four throw std::invalid_argument for fewer than `cLeastLevelCount` levels.
    virtual int GetCurrentLevelId() const = 0;
    // Empty, and 0, when the table lacks the level. The progress is in percent, rounded up.
    virtual std::string GetCurrentLevelPrefabName() const = 0;
    virtual int GetCurrentLevelProgress() const = 0;
    // The level id of an index: after the last level they repeat, all but the first.
    virtual int CustomRepeat(int number, int length) const = 0;

    // Binds it in the locator and reads the file. A bad file is logged, and gives a new record.
    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token) = 0;

    // Each of these writes the file before it returns.
    virtual void NextLevel() = 0;
    virtual void RestartLevel() = 0;
    virtual void LoseHealth() = 0;
    virtual void RestoreHealth() = 0;
    virtual void FindItem(int id) = 0;
    virtual void HighlightItem(int id) = 0;
    virtual void ResetLevelProgressIfHealthIsZero(int health) = 0;
    virtual void ResetLevelIfMainTutorialIsNotCompleted() = 0;

    // Unbinds it.
    virtual void Clear() = 0;
};

}  // namespace Tindra
