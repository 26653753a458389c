/*
 * Opens the critter hunt tab, its news version and its popup, and checks what they show and pay.
 * Progress is made through the services before the tab opens; the tab then plays the rise, waits
 * and brings up the reward windows. Token counts and stored player data are compared around that
 * wait, so that a reward is neither lost nor paid twice.
 */
#include "frame/storage/app_storage.h"
#include "game/critterhunt/goals/goals_fixture.h"
#include "game/critterhunt/meta/critter_hunt_header.h"
#include "game/critterhunt/meta/critter_hunt_popup.h"

namespace Tindra {
namespace {

using namespace Testing;
using Orvane::PersistentUtils::Save;

using CritterHuntTab = GoalsFixture;

TEST_F(CritterHuntTab, ScrollsToTheCurrentLevelAndOpensOnlyThat) {
    Save("HogPlayerProgress",
         R"({"HogLevelData":{"CurrentLevelIndex":12,"ProgressData":{"FoundPetIds":[0,1,2]}}})");
    Launch();
    OpenTab();
    // The cells are looked up only once the loading sign has gone.
    ASSERT_TRUE(StepUntil([] { return !Shown("Loading"); }));
    const Engine::Object& current = *Seen("Current level").Parent();
    const auto textOf = [&](const char* name) { return Testing::TextOf(Child(current, name)); };
    // The stored index 12 counts from zero, so the label reads 13. The percentage is the same
    // number by chance: 3 / 24 is 12.5%, rounded up.
    EXPECT_EQ(textOf("Number"), "13");
    EXPECT_EQ(textOf("Progress"), "13%");  // Three of the town's 24.
    EXPECT_TRUE(Shown("Preview", current));
    EXPECT_FALSE(Shown("Preview", *Seen("Locked").Parent()));

    // Set before the taps, as gmock requires. One call in total means that the locked level does
    // not navigate.
    EXPECT_CALL(mainScreen, NavigateToCritterHunt).Times(1);
    TapShown("Locked");
    TapShown("Current level");
}

TEST_F(CritterHuntTab, IsEmptyWithFewerThanTwoLevels) {
    OverrideTable("levels", "{}");
    Launch();
    OpenTab();
    EXPECT_FALSE(Shown("Number"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "two levels"));
}

TEST_F(CritterHuntTab, FillsBothBarsAndThenPays) {
    Launch();
    Daily().UpdateCollectedItems(15);
    Chest().UpdateCompletedLevels(2);
    OpenTab();
    // The bar starts from the old count and climbs. At 2.8 seconds both are full, but the windows
    // have not come up yet.
    EXPECT_EQ(TextOf("Daily task/Count"), "0 / 15");
    Advance(2.8s);
    EXPECT_EQ(TextOf("Daily task/Count") + ", " + TextOf("Chest/Count"), "15 / 15, 2 / 2");
    EXPECT_FALSE(Shown("Collect"));

    EXPECT_EQ(CollectAll(), 2);
    EXPECT_TRUE(Shown("Checkmark"));
    // The chest has moved on to its second step, which needs 3 levels.
    EXPECT_EQ(TextOf("Chest/Count"), "0 / 3");
}

TEST_F(CritterHuntTab, PaysOnceWhenItIsOpenedAgainDuringTheWait) {
    Launch();
    Daily().UpdateCollectedItems(15);
    Chest().UpdateCompletedLevels(2);
    OpenTab();
    Advance(1s);
    // Opening again in the middle of the wait must not start a second payment. Two would show as
    // extra windows or as an index beyond 1.
    OpenTab();
    EXPECT_EQ(CollectAll(), 2);
    EXPECT_EQ(Chest().ProgressModel()->CurrentIndex, 1);
}

TEST_F(CritterHuntTab, PaysTheWindowsThatAreStillOpenWhenTheGameQuits) {
    const auto owned = [] {
        return std::pair(Profiles().GetTokenCount("cons_hint"), Profiles().GetTokenCount("cons_bone"));
    };
    Launch();
    Daily().UpdateCollectedItems(15);
    Chest().UpdateCompletedLevels(2);
    OpenTab();
    // Taken before the windows come up, so the sum at the end covers both rewards.
    const auto [hints, bones] = owned();
    Advance(6s);
    TapShown("Collect");
    Advance(1s);
    // One window has been collected and the other has not. Quitting must leave exactly 3 more
    // hints and 3 more bones, whichever of them was tapped.
    Engine::Runtime::Current().OnQuit.Raise();
    EXPECT_EQ(owned(), std::pair(hints + 3, bones + 3));
}

// Neither a kill nor a restart over the windows loses a reward, and collecting them pays no more.
TEST_F(CritterHuntTab, StoresBothRewardsBeforeTheirWindowsShow) {
    const auto owned = [] {
        return std::pair(Profiles().GetTokenCount("cons_hint"), Profiles().GetTokenCount("cons_bone"));
    };
    Launch();
    Daily().UpdateCollectedItems(15);
    Chest().UpdateCompletedLevels(2);
    OpenTab();
    // Worked out straight after opening, before the wait in which the rewards are stored; read
    // later, the counts would already contain them.
    const auto paid = std::pair(owned().first + 3, owned().second + 3);
    Advance(6s);
    ASSERT_TRUE(Shown("Collect"));
    Testing::LoadPlayerData();  // all that a new process would know
    EXPECT_EQ(owned(), paid);
    EXPECT_EQ(CollectAll(), 2);
    // The windows only show what was paid before, so collecting adds nothing.
    EXPECT_EQ(owned(), paid);
}

TEST_F(CritterHuntTab, KeepsARewardThatFallsDueWhileTheSceneIsLeft) {
    Launch();
    Chest().UpdateCompletedLevels(2);
    OpenTab();
    scenes->SetIsReloading(true);
    // No window may come up while the scene is reloading. The reward stays due, and opening the
    // tab afterwards brings its one window.
    EXPECT_EQ(CollectAll(), 0);

    scenes->SetIsReloading(false);
    OpenTab();
    EXPECT_EQ(CollectAll(), 1);
}

TEST_F(CritterHuntTab, LeavesARiseToTheListWhenItIsShownAmongTheNews) {
    Launch();
    Daily().UpdateCollectedItems(4);
    Engine::Object& news = BuildCritterHuntNewsTab(*Named("Backdrop").Parent());
    Dock(WithHeight(news, MetaTemplates::cNewsHeight), Engine::Edge::Bottom);
    news.Get<UINewsTab>().Construct("hog", {});
    StepFrames(2);
    SaveShot("hog_news");
    // The news version shows the new count at once and leaves the flag set, so the tab itself can
    // still play the rise from the old count.
    EXPECT_EQ(TextOf("Daily task/Count"), "4 / 15");
    EXPECT_TRUE(Daily().HogDailyModel()->ApplyPreviousProgress);

    EXPECT_CALL(mainScreen, NavigateToCritterHunt);
    TapShown("Play");
}

TEST_F(CritterHuntTab, AndThePopupChangeTheTaskAtMidnight) {
    // The popup is queued by its view name, so its template has to be registered first.
    Engine::Templates::Current().Register(ViewTemplate(ViewData::HogPopup), BuildCritterHuntPopup);
    Launch();
    Daily().UpdateCollectedItems(4);
    OpenTab();
    ViewManager::Instance()->QueueView({.viewName = ViewData::HogPopup});
    // Two seconds before midnight plus 3.1 seconds of frames ends about a second into day 1, whose
    // goal is 20 pets for a picture. Both open views must change without being reopened.
    SetClock(-2s);
    Advance(3.1s);
    EXPECT_EQ(TextOf("Daily task/Count"), "0 / 20");
    EXPECT_EQ(TextOf("Description"), "Find 20 hidden pets to win a picture");
    EXPECT_EQ(TextOf("Title"), "Find 20 pets today");

    TapShown("Close");
    EXPECT_EQ(Orvane::AppStorage::Get("hog_popup_reject_count", 0), 1);
}

}  // namespace
}  // namespace Tindra
