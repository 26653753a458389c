/*
 * Checks how the critter hunt's player record is stored, repaired and turned into a level to play.
 * Load writes a file and initialises the provider from it, and File reads back what the provider
 * has stored, so most checks compare exact JSON text. The level table is a small one of its own,
 * with a gap and a level without items to reach the edge cases.
 */
#include "game/critterhunt/progress/hog_player_progress_provider.h"

#include "frame/storage/persistent_utils.h"
#include "support/built_content.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/frames.h"

using namespace Orvane;
using namespace Testing;
using namespace Tindra;

namespace {

// The exact text of a fresh record, including the order of its fields; a change to the stored form
// has to be made here too.
constexpr const char* cNewRecord =
    R"({"HogLevelData":{"CurrentLevelIndex":0,"ProgressData":{"MissedClicks":0,"FoundPetIds":[],)"
    R"("HighlightedPetIds":[]}},"HogTutorialProgressData":{"Flags":{}}})";

struct HogPlayerProgressTest : FrameFixture {
    HogPlayerProgressTest() : FrameFixture(BuiltContent()) {
        LoadGameData();
        // Levels 3 to 8 are missing and level 2 has no items. The last test relies on both.
        OverrideTable("levels", R"({"LevelTypes": [
            {"Level": 0, "LevelTypeSet": [{"PrefabName": "a", "ItemsCount": 7, "IsDefault": true}]},
            {"Level": 1, "LevelTypeSet": [{"PrefabName": "b", "ItemsCount": 10, "IsDefault": true}]},
            {"Level": 2, "LevelTypeSet": [{"PrefabName": "c", "ItemsCount": 0, "IsDefault": true}]},
            {"Level": 9, "LevelTypeSet": [{"PrefabName": "d", "ItemsCount": 1, "IsDefault": true}]}]})");
    }

    // The same provider is initialised again on a further call, so nothing from the earlier record
    // may remain.
    void Load(std::string_view file) {
        PersistentUtils::Save(HogPlayerProgressProvider::cFileName, file);
        Await(provider.InitializeAsync({}));
    }
    // Dereferences the result, so a file must exist; Load comes first.
    static std::string File() {
        return *Await(PersistentUtils::LoadAsync(HogPlayerProgressProvider::cFileName, {}));
    }

    HogPlayerProgressProvider provider;
};

TEST_F(HogPlayerProgressTest, WritesEveryChangeInTheStoredForm) {
    Load("");
    EXPECT_EQ(DI::Get<IHogPlayerProgressProvider>(), &provider);
    EXPECT_EQ(File(), cNewRecord);

    // This find belongs to level 0 and must be gone after the level changes.
    provider.FindItem(1);
    provider.NextLevel();
    provider.NextLevel();
    provider.CompleteTutorial("MainTutorial");
    provider.LoseHealth();
    // The repeated 4 is stored once, and the ids keep the order in which they were found.
    for (const int id : {4, 7, 4}) provider.FindItem(id);
    provider.HighlightItem(9);
    const std::string stored = File();
    EXPECT_EQ(
        stored,
        R"({"HogLevelData":{"CurrentLevelIndex":2,"ProgressData":{"MissedClicks":1,"FoundPetIds":[4,7],)"
        R"("HighlightedPetIds":[9]}},"HogTutorialProgressData":{"Flags":{"MainTutorial":true}}})");
    // Reading the text and writing it again must give the same text, or a record would change just
    // by being loaded.
    EXPECT_EQ(HogPlayerProgressData::FromJson(stored).ToJson(), stored);

    // One click was missed. Infinite health never runs out and a limit of 2 leaves one, so the
    // file stays as it is; a limit of 1 is used up and clears the finds.
    provider.ResetLevelProgressIfHealthIsZero(cInfiniteHealth);
    provider.ResetLevelProgressIfHealthIsZero(2);
    EXPECT_EQ(File(), stored);
    provider.ResetLevelProgressIfHealthIsZero(1);
    EXPECT_EQ(provider.GetCurrentLevelFoundItemsCount(), 0);
}

TEST_F(HogPlayerProgressTest, NullsAndBrokenFilesGiveANewRecord) {
    for (
        const char* file :
        {"null", R"({"HogLevelData":null,"Other":1})", "{broken", "[1]",
         R"({"HogLevelData":{"ProgressData":{"FoundPetIds":null}},"HogTutorialProgressData":{"Flags":null}})",
         R"({"HogLevelData":{"CurrentLevelIndex":"three"}})",
         R"({"HogLevelData":{"CurrentLevelIndex":1e70}})",
         R"({"HogLevelData":{"ProgressData":{"MissedClicks":-2147483649}}})",
         R"({"HogLevelData":{"ProgressData":{"FoundPetIds":[1,2.5]}}})"}) {
        // Moves the provider off the first level, so a load that merely kept the old state would
        // fail the comparison.
        provider.NextLevel();
        Load(file);
        EXPECT_EQ(provider.PlayerProgressData().ToJson(), cNewRecord) << file;
    }
}

TEST_F(HogPlayerProgressTest, TheFirstLevelStartsOverUntilItsTutorialIsDone) {
    Load(
        R"({"HogLevelData":{"ProgressData":{"FoundPetIds":[1]}},"HogTutorialProgressData":{"Flags":{"X":true}}})");
    // Level 0 without its tutorial done starts over, and even the unrelated flag X is dropped.
    EXPECT_EQ(File(), cNewRecord);

    // Being past the first level implies a finished tutorial: the find is kept and the flag is
    // added to the file.
    Load(R"({"HogLevelData":{"CurrentLevelIndex":3,"ProgressData":{"FoundPetIds":[1]}}})");
    EXPECT_EQ(provider.GetCurrentLevelFoundItemsCount(), 1);
    EXPECT_THAT(File(), testing::HasSubstr(R"("MainTutorial":true)"));

    // With the tutorial switched off the first level keeps its finds as well.
    OverrideConstant("is_hog_tutorial_enabled", "0");
    Load(R"({"HogLevelData":{"ProgressData":{"FoundPetIds":[1]}}})");
    EXPECT_EQ(provider.GetCurrentLevelFoundItemsCount(), 1);
}

TEST_F(HogPlayerProgressTest, LevelsRepeatWithoutTheFirstAndReportWholePercents) {
    std::string seen;
    for (int index = 0; index < 8; ++index, provider.NextLevel()) {
        // Id 50 lies beyond the items of these levels and does not count, so 3 of 7 gives 43 and 3
        // of 10 gives 30.
        for (const int id : {0, 1, 2, 50}) provider.FindItem(id);
        seen += fmt::format("{}{}:{} ", provider.GetCurrentLevelId(), provider.GetCurrentLevelPrefabName(),
                            provider.GetCurrentLevelProgress());
    }
    // Four levels are played as 0, 1, 2, 3 and then 1, 2, 3 again. Level 2 has no items and
    // reports 0 instead of dividing by zero. Index 3 has no row, as rows go by their Level and not
    // their position, so its name is empty.
    EXPECT_EQ(seen, "0a:43 1b:30 2c:0 3:0 1b:30 2c:0 3:0 1b:30 ");
    // With two levels only the second is left to repeat, so 7 gives 1; with a single one there is
    // nothing to repeat, and the call throws.
    EXPECT_EQ(provider.CustomRepeat(7, 2), 1);
    EXPECT_THROW(provider.CustomRepeat(0, 1), std::invalid_argument);
}

}  // namespace
