// What is saved of a player's way through the hidden-pet mode: levels, the level under way, tutorials.
#pragma once

#include <set>
#include <string>

#include "ui/tutorial/tutorial_progress.h"

namespace Tindra {

// The health of a level that cannot be lost.
constexpr int cInfiniteHealth = -1;

struct LevelProgressData {
    int MissedClicks = 0;
    std::set<int> FoundPetIds;
    std::set<int> HighlightedPetIds;

    void Reset() { *this = {}; }
    void RestoreHealth() { MissedClicks = 0; }
    // A file may hold ids from before the level was made smaller.
    int CountFoundAmong(int itemsCount) const;
};

struct HogLevelData {
    // The number of levels completed, which goes on growing when the levels repeat.
    int CurrentLevelIndex = 0;
    LevelProgressData ProgressData;

    void NextLevel();
    void RestartLevel() { ProgressData.Reset(); }
    void ResetIfTutorialNotCompleted() { ProgressData.Reset(); }
    void LoseHealth() { ++ProgressData.MissedClicks; }
    void RestoreHealth() { ProgressData.RestoreHealth(); }
    void ResetLevelProgressIfHealthIsZero(int health);
};

struct HogPlayerProgressData {
    Tindra::HogLevelData HogLevelData;
    Orvane::HogTutorialProgressData HogTutorialProgressData;

    // Leaves the level index alone.
    void ResetIfTutorialNotCompleted();

    // A null counts as a missing key. Malformed text throws.
    static HogPlayerProgressData FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Tindra
