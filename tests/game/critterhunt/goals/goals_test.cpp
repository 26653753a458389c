/*
 * Checks the daily pet task and the level chest of the critter hunt through their models, their
 * stored JSON and the analytics they send. A test usually writes a progress file or overrides a
 * table, then calls Launch, which builds the services anew and makes them read it; a further
 * Launch stands for a restart. The clock is set relative to the midnight at which the first task
 * ends, so moving it past zero brings the next day.
 */
#include "game/critterhunt/goals/goals_fixture.h"
#include "pdata/bonus_matches.pb.h"

namespace Tindra {
namespace {

using namespace Testing;
using Orvane::PersistentUtils::Save;
using testing::ElementsAre;

using HogGoals = GoalsFixture;

TEST_F(HogGoals, StartAtZeroCountUpToTheirGoalsAndSurviveARelaunch) {
    Launch();
    Daily().UpdateCollectedItems(8);
    // 8 + 12 would be 20, but the count stops at the goal of 15. PreviousProgress keeps the 8 from
    // before this update, from which a bar can rise.
    Daily().UpdateCollectedItems(12);
    Chest().UpdateCompletedLevels(1);
    EXPECT_EQ(Daily().HogDailyModel()->PreviousProgress, 8);
    EXPECT_EQ(File("HogDailyProgress"),
              R"({"DayIndex":0,"FinishTimestamp":1936821600,"CurrentItemsCount":15,"IsFinished":false})");
    EXPECT_EQ(File("HogProgress"), R"({"Index":0,"CurrentItemsCount":1,"IsFinished":false})");

    Launch();
    EXPECT_TRUE(Daily().HogDailyModel()->IsFinishedByItemsCount());
    // After a relaunch the stored count is kept, but there is no earlier value left to rise from.
    EXPECT_FALSE(Daily().HogDailyModel()->ApplyPreviousProgress);
    EXPECT_EQ(Chest().ProgressModel()->CurrentCompletedLevels, 1);
}

TEST_F(HogGoals, MoveOnByOneHoweverLongThePlayerWasAway) {
    // Day 4 is the last of five and step 2 the last of three, so both wrap to 0. The daily task
    // moves on because its time is over though only 7 pets were found, the chest because it is
    // finished. The null fields must read as defaults without an error.
    Save("HogDailyProgress",
         R"({"DayIndex":4,"FinishTimestamp":1900000000,"CurrentItemsCount":7,"IsFinished":null})");
    Save("HogProgress", R"({"Index":2,"CurrentItemsCount":null,"IsFinished":true})");
    Launch();
    EXPECT_EQ(Daily().HogDailyModel()->DayIndex, 0);
    EXPECT_EQ(Daily().HogDailyModel()->CurrentItemsCount.Value(), 0);
    EXPECT_EQ(Chest().ProgressModel()->CurrentIndex, 0);

    // Three days past the end of day 0, the task still advances by a single day.
    SetClock(72h);
    Launch();
    EXPECT_EQ(Daily().HogDailyModel()->DayIndex, 1);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre());
}

TEST_F(HogGoals, StartAfreshFromBrokenFiles) {
    Save("HogDailyProgress", "{");
    Save("HogProgress", R"({"Index":"two"})");
    Launch();
    // One error for each file. The goals of 15 pets and 2 levels belong to day 0 and step 0.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2);
    EXPECT_EQ(Daily().HogDailyModel()->NeededItemsCount, 15);
    EXPECT_EQ(Chest().ProgressModel()->NeededLevels, 2);
}

TEST_F(HogGoals, StartAfreshFromNumbersBeyondTheirFields) {
    // The values lie just outside what a field can hold: 2147483648 and -2147483649 miss a signed
    // 32-bit integer by one, -1 and 4294967296 miss an unsigned one, and 0.5 is not whole. Several
    // records name day 1 or step 1, so ending up at 15 pets and 2 levels shows that the whole
    // record is dropped, not just the bad field.
    for (const auto& [daily, progress] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"DayIndex":0,"FinishTimestamp":0,"CurrentItemsCount":)"
              R"(5555555555555555555555555555555555555555555555555555555555555555550,"IsFinished":false})",
              R"({"Index":1e20})"},
             {R"({"DayIndex":1,"FinishTimestamp":-1})", R"({"Index":1,"CurrentItemsCount":2147483648})"},
             {R"({"DayIndex":1,"FinishTimestamp":4294967296})", R"({"Index":0.5})"},
             {R"({"DayIndex":-2147483649,"FinishTimestamp":1936821600})",
              R"({"Index":-1,"CurrentItemsCount":-1e10})"},
         }) {
        Save("HogDailyProgress", daily);
        Save("HogProgress", progress);
        // Errors would add up over the passes, and the check below wants exactly two for this
        // pair.
        log.Clear();
        Launch();
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2) << daily << progress;
        EXPECT_EQ(Daily().HogDailyModel()->NeededItemsCount, 15) << daily;
        EXPECT_EQ(Daily().HogDailyModel()->CurrentItemsCount.Value(), 0) << daily;
        EXPECT_EQ(Chest().ProgressModel()->NeededLevels, 2) << progress;
        EXPECT_EQ(Chest().ProgressModel()->CurrentCompletedLevels, 0) << progress;
    }
}

TEST_F(HogGoals, LeaveTheirFilesAloneWithoutUsableTablesOrWhileTheModeIsOff) {
    const auto expectSwitchedOff = [&] {
        Launch();
        Daily().UpdateCollectedItems(3);
        Chest().UpdateCompletedLevels(1);
        // Without usable goals the models carry 99999 as a target, and updates must not create a
        // file. File gives "none" for a missing one, hence "nonenone" for the two.
        EXPECT_EQ(Daily().HogDailyModel()->NeededItemsCount, 99999);
        EXPECT_EQ(Chest().ProgressModel()->NeededLevels, 99999);
        EXPECT_EQ(File("HogDailyProgress") + File("HogProgress"), "nonenone");
    };
    // Being switched off is a normal state and logs nothing. Being enabled with a table that
    // cannot be used, as below, logs one error for each goal.
    OverrideConstant("is_hog_enabled", "0");
    expectSwitchedOff();
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre());

    OverrideConstant("is_hog_enabled", "1");
    OverrideTable("hog", R"({"Progress": [{"ProgressTypeSet": [{"LevelCount": 2, "IsDefault": true}]}]})");
    expectSwitchedOff();
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2);
}

TEST_F(HogGoals, OfferTheFirstPictureNotYetWonAndThenAConsumable) {
    Save("HogDailyProgress", R"({"DayIndex":1,"FinishTimestamp":1936821600})");
    for (const char* name : {"bonus-01", "bonus-02"}) {
        // The reward is chosen at launch from what the player already owns. Day 1 offers bonus-01;
        // once that is won the next pass finds bonus-02, and after both the launch below the loop
        // falls back to a consumable.
        Launch();
        const InventoryItemPtr reward = Daily().HogDailyModel()->CurrentReward;
        ASSERT_EQ(reward->Name(), PictureId(name));
        // Puts the count at the goal of 20, so that the next launch finds a finished task whose
        // reward is still due.
        Save("HogDailyProgress", R"({"DayIndex":1,"FinishTimestamp":1936821600,"CurrentItemsCount":20})");
        Launch();
        Daily().TryCollectOldReward();
        Advance(1s);
        // Closes the window without a tap on Collect; the picture counts as won all the same.
        scene->FindInChildren<UICollectSpecialMatch>()->Hide(0s);
    }
    Launch();
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemConsumable>(Daily().HogDailyModel()->CurrentReward));
}

// The task is stored as paid as its popup is queued, so a kill before the popup shows must not lose the
// picture.
TEST_F(HogGoals, StoreThePictureOfTheDayBeforeItsPopupShows) {
    Save("HogDailyProgress", R"({"DayIndex":1,"FinishTimestamp":1936821600,"CurrentItemsCount":20})");
    Launch();
    const std::string picture = Daily().HogDailyModel()->CurrentReward->Name();
    const auto copies = [&] {
        return std::ranges::count_if(Profiles().GetBonusMatches(),
                                     [&](const auto& entry) { return entry.matchtypeid() == picture; });
    };
    Daily().TryCollectOldReward();
    // Reads the player data back from storage, so a copy that was only in memory would not be
    // counted.
    LoadPlayerData();  // all that a new process would know
    EXPECT_EQ(copies(), 1);

    const auto shown = [&] { return IsShown(ViewData::CollectSpecialMatch); };
    ASSERT_TRUE(StepUntil(shown, 3s));
    Advance(1.5s);
    Tap("View - Collect Special Match/Collect");
    EXPECT_TRUE(StepUntil([&] { return !shown(); }, 3s));
    // Collecting in the popup must not add the picture a second time.
    EXPECT_EQ(copies(), 1);
}

TEST_F(HogGoals, FinishADayWithoutReward) {
    // Two ways to have nothing to pay: a consumable pool without entries, and no pool named at
    // all. The task must still be marked finished, or it would stay due.
    for (const char* day : {R"("PictureOrder": 1, "ConsumablePoolName": "empty")", R"("PictureOrder": 0)"}) {
        OverrideTable(
            "hog",
            fmt::format(R"({{"DailyTypes": [{{"DailyTypeSet": [{{"ItemsCount": 2, "IsDefault": true, {}}}]}}],
                                              "DailyConsumablePools": [{{"PoolName": "empty"}}]}})",
                        day));
        Save("HogDailyProgress", R"({"FinishTimestamp":1936821600,"CurrentItemsCount":2})");
        Launch();
        Daily().TryCollectOldReward();
        EXPECT_FALSE(Daily().HogDailyModel()->CurrentReward);
        EXPECT_TRUE(Daily().HogDailyModel()->IsFinished.Value());
    }
}

TEST_F(HogGoals, ReportTheDailyTaskFromItsStartToTheNextOne) {
    const RecordingTracker& analytics = RecordAnalytics();
    Launch();
    // The first pet gives 1 / 15 = 0.067, the zero must send nothing, and the 14 complete the
    // task.
    for (const int pets : {1, 0, 14}) Daily().UpdateCollectedItems(pets);
    Daily().ApplyPreviousProgress();
    Daily().TryCollectOldReward();
    // This is the moment the task ends; the next second or so of frames lets day 1 start and
    // report itself.
    SetClock(0s);
    Advance(1.1s);

    std::vector<std::string> texts = analytics.Texts();
    // Other events are dropped, since ElementsAre below demands the exact number and order.
    std::erase_if(texts, [](const std::string& text) { return !text.starts_with("daily_task"); });
    EXPECT_THAT(texts,
                ElementsAre("daily_task_start task_number=0", testing::HasSubstr("progress=0.067 "),
                            "daily_task_complete task_number=0", testing::HasSubstr("task_objects_found=15"),
                            testing::HasSubstr("reward_id=cons_hint"), "daily_task_start task_number=1"));
}

}  // namespace
}  // namespace Tindra
