/*
 * Holds the progress record in memory and passes each change on to it, then writes the whole
 * record to the file. InitializeAsync must have finished before the values mean anything, since
 * until then the record is a default one. The level index is turned into a level id by
 * CustomRepeat, and the id finds the level's config.
 */
#include "game/critterhunt/progress/hog_player_progress_provider.h"

#include "config_game/config_levels.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "frame/locator/di.h"
#include "frame/storage/persistent_utils.h"
#include "game/critterhunt/level/level_config_provider.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"HogPlayerProgressProvider"};

}  // namespace

int HogPlayerProgressProvider::GetCurrentLevelFoundItemsCount() const {
    return static_cast<int>(GetLevelProgressData().FoundPetIds.size());
}

int HogPlayerProgressProvider::GetCurrentLevelId() const {
    // Throws when the configs hold too few levels, and so do the methods that look up the current
    // level.
    return CustomRepeat(GetCurrentLevelIndex(),
                        static_cast<int>(GameConfigsAccessor::Instance()->HogLevels().size()));
}

std::string HogPlayerProgressProvider::GetCurrentLevelPrefabName() const {
    const auto level = CurrentLevel();
    return level ? level->prefabname() : std::string();
}

int HogPlayerProgressProvider::GetCurrentLevelProgress() const {
    const auto level = CurrentLevel();
    const int count = level ? static_cast<int>(level->itemscount()) : 0;
    if (count <= 0) return 0;
    const std::int64_t found = GetLevelProgressData().CountFoundAmong(count);
    // Rounds up, so a first find shows at once: 1 of 3 gives (100 + 2) / 3 = 34, and 0 stays 0.
    // The 64-bit count keeps the product from overflowing.
    return static_cast<int>((found * 100 + count - 1) / count);
}

int HogPlayerProgressProvider::CustomRepeat(int number, int length) const {
    if (length < cLeastLevelCount) throw std::invalid_argument("Length must be greater than 1.");
    // After the last level the round starts again at 1, not 0, so the first level is played once.
    // With length 5, 4 stays 4, 5 gives 1, 8 gives 4 and 9 gives 1. A length of 1 would make the
    // divisor zero, hence the check before it.
    return number < length ? number : (number - 1) % (length - 1) + 1;
}

Task<> HogPlayerProgressProvider::InitializeAsync(CancellationToken token) {
    // Bound before the file is read, so others can find the provider while loading is still under
    // way.
    DI::Bind<IHogPlayerProgressProvider>(*this);
    try {
        const std::optional<std::string> text = co_await PersistentUtils::LoadAsync(cFileName, token);
        _data = text && !text->empty() ? HogPlayerProgressData::FromJson(*text) : HogPlayerProgressData();
        Validate();
    } catch (const OperationCancelled&) {
        // A cancelled load says nothing about the file, so it must not end in an empty record like
        // the failures below.
        throw;
    } catch (const std::exception& failure) {
        cLog.Error("{0}", failure.what());
        // An unreadable record gives way to a fresh one. This branch writes nothing itself; the
        // file is replaced at the next save.
        _data = {};
    }
}

void HogPlayerProgressProvider::NextLevel() {
    _data.HogLevelData.NextLevel();
    Save();
}

void HogPlayerProgressProvider::RestartLevel() {
    _data.HogLevelData.RestartLevel();
    Save();
}

void HogPlayerProgressProvider::LoseHealth() {
    _data.HogLevelData.LoseHealth();
    Save();
}

void HogPlayerProgressProvider::RestoreHealth() {
    _data.HogLevelData.RestoreHealth();
    Save();
}

void HogPlayerProgressProvider::FindItem(int id) {
    _data.HogLevelData.ProgressData.FoundPetIds.insert(id);
    Save();
}

void HogPlayerProgressProvider::HighlightItem(int id) {
    _data.HogLevelData.ProgressData.HighlightedPetIds.insert(id);
    Save();
}

void HogPlayerProgressProvider::ResetLevelProgressIfHealthIsZero(int health) {
    _data.HogLevelData.ResetLevelProgressIfHealthIsZero(health);
    Save();
}

void HogPlayerProgressProvider::ResetLevelIfMainTutorialIsNotCompleted() {
    // With the tutorial switched off, a missing flag is normal and must not cost the player any
    // progress.
    if (!GameConfigsAccessor::Instance()->IsHogTutorialEnabled()) return;
    if (!HasMainTutorialFlag()) _data.ResetIfTutorialNotCompleted();
    Save();
}

void HogPlayerProgressProvider::CompleteTutorial(const std::string& tutorialId) {
    _data.HogTutorialProgressData.CompleteTutorial(tutorialId);
    Save();
}

void HogPlayerProgressProvider::Clear() {
    DI::Unbind<IHogPlayerProgressProvider>(*this);
}

// The order matters: a player past the first level gets the missing flag first. The other way
// round, the second step would take that player for a beginner and reset the record.
void HogPlayerProgressProvider::Validate() {
    CompleteTutorialIfFirstLevelIsCompleted();
    ResetLevelIfMainTutorialIsNotCompleted();
}

void HogPlayerProgressProvider::CompleteTutorialIfFirstLevelIsCompleted() {
    if (GetCurrentLevelIndex() > 0 && !HasMainTutorialFlag())
        CompleteTutorial(TutorialConstants::MAIN_TUTORIAL_ID);
}

// Null when no config has this id, which the callers answer with an empty name or 0.
ConfigPtr<MSConfigGame::LevelType> HogPlayerProgressProvider::CurrentLevel() const {
    return FindHogLevel(GetCurrentLevelId());
}

// After a failure the record is still right, and the next change writes it again.
void HogPlayerProgressProvider::Save() const {
    PersistentUtils::Save(cFileName, _data.ToJson());
}

}  // namespace Tindra
