/*
 * These tests follow a reward from the queued view to the player's stored tokens. The type of the
 * queued value decides what the window offers, under which source it is booked and whether it can
 * be doubled. The profile is credited at the tap or at the end of the ad, while the counters on
 * screen change only when the stars arrive, so the two are checked at different times. Chests
 * reach the same window through the inventory, and pictures are then shown one by one in a second
 * view.
 */
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/inventory/item_builder.h"
#include "pdata/match_info.pb.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/message.h"
#include "rewards_fixture.h"
#include "support/started_ads.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace Testing;

// The text lists kinds and counts in turn: "cons_hint,2,cons_wand,1" is two hints and one wand.
MSConfigGame::Reward RewardOf(std::string_view text) {
    return ProfilesManager::MakeRewardFromString(text);
}

class RewardsWindowTest : public RewardsFixture {
protected:
    // Waits until the window has opened fully, because taps during the opening are ignored. The
    // exact type inside the value matters, as it selects the kind of reward.
    static void Offer(std::any value) {
        ViewManager::Instance()->QueueView({.viewName = ViewData::Rewards, .value = std::move(value)});
        Advance(2.5s);
    }

    // Presses the doubled button, and leaves the ad on screen.
    FakeFullScreenAds& OpenAd(const std::string& placement) {
        // Needs an offer that can be doubled and ads that have started. The ad stays open so that
        // the test can close it early or watch it to the end.
        Tap("Double");
        Advance(1s);
        EXPECT_EQ(platform.ads.rewarded.onScreen.value().placement, placement);
        return platform.ads.rewarded;
    }

    UICongratulationsWindow& Window() const {
        return Named(ViewData::Rewards).Get<UICongratulationsWindow>();
    }
    static std::uint32_t Hints() { return Profiles().GetTokenCount("cons_hint"); }
    static std::uint32_t Wands() { return Profiles().GetTokenCount("cons_wand"); }
    static void GiveChest(std::string_view reward) {
        Inventory().HandleReward("chest_event", RewardOf(reward), false);
    }
    static std::size_t OwnedPictures() { return Profiles().GetBonusMatches().size(); }
};

TEST_F(RewardsWindowTest, DropsItsRewardsInGrantsOnceAndFliesStarsToTheCounters) {
    OpenScene();
    auto& analytics = RecordAnalytics();
    // Queued by hand and not through Offer, because the test has to look at the window while it is
    // still opening.
    ViewManager::Instance()->QueueView({.viewName = ViewData::Rewards, .value = TutorialData{}});
    Advance(0.5s);
    Tap("Collect");  // unseen so far
    Advance(0.5s);
    SaveShot("rewards_opening");
    EXPECT_EQ(Named("Hints/Tile").Get<CanvasGroup>().Alpha(), 0);
    Advance(1.4s);
    SaveShot("rewards_tutorial");
    EXPECT_EQ(Named("Hints/Tile").Get<CanvasGroup>().Alpha(), 1);
    EXPECT_EQ(TextOf("Hints/Amount"), "x3");

    Tap("Collect");
    // Direct calls get past anything that would block a second tap. Each would grant again if the
    // window did not remember its first click; the single click event and the 3 hints at the end
    // show that it does.
    Window().HandleRewardDirectlyClick();
    Window().HandleRewardDoubleClick();
    // The hints are already claimed, but the counter waits for the stars.
    EXPECT_EQ(TextOf("Hint counter"), "0");
    Advance(0.8s);
    SaveShot("rewards_stars");
    Advance(1.5s);

    EXPECT_FALSE(IsShown(ViewData::Rewards));
    EXPECT_EQ(TextOf("Hint counter"), "3");
    EXPECT_EQ(TextOf("Wand counter"), "1");
    EXPECT_EQ(analytics.Texts("popup_clicked").size(), 1u);
    EXPECT_TRUE(LoadPlayerData().IsTutorialRewardGotten());
    EXPECT_EQ(Hints(), 3u);
}

TEST_F(RewardsWindowTest, EachKindGrantsUnderItsOwnSourceAndLeavesItsMark) {
    OpenScene();
    auto& analytics = RecordAnalytics();
    const auto pack = Providers().Matches()->PackGroups().at(0)->Packs.at(0);
    const auto progress = PaintPicture(PictureId("mystery"), 8, 8);
    // An empty source means that collecting must book no earned currency. The last two rows hold a
    // picture and a type that the window does not know; it must still open and close.
    const struct {
        const char* name;
        std::any request;
        bool canDouble;
        std::string source;
    } kinds[] = {
        {"daily", DailyMatchData{Providers().DailyMatchesProvider()->ThisDayDaily()->MatchTypeID()}, true,
         "e_daily_match"},
        {"mystery", MysteryMatchData{PictureId("mystery"), progress}, true, "e_mystery_match"},
        {"pack", pack, false, "e_pack_reward"},
        {"simple", SimpleRewardData{RewardOf("cons_hint,10000,cons_wand,9999,no_inter_ads,1,no_watermark,1")},
         false, "e_common_reward"},
        // Paid before it was queued.
        {"pets", CritterHuntLevelsRewardData{RewardOf("cons_bone,2,cons_hint,1,cons_wand,1")}, false, ""},
        {"progress", ProgressChestRewardData{RewardOf("cons_hint,2")}, true, ""},
        {"unknown_picture", DailyMatchData{"gone"}, false, ""},
        {"unknown_kind", 7, false, ""},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Dropped for each kind, so that the events of the one before cannot satisfy the checks.
        analytics.events.clear();
        Offer(kind.request);
        SaveShot(std::string("rewards_") + kind.name);
        EXPECT_EQ(IsShown("Double"), kind.canDouble);
        Tap("Collect");
        Advance(2s);

        const auto earned = analytics.Texts("earn_virtual_currency");
        // Each passes on an empty list, so whether anything was earned has to be checked
        // separately.
        EXPECT_EQ(earned.empty(), kind.source.empty());
        EXPECT_THAT(earned, testing::Each(testing::HasSubstr(kind.source)));
        EXPECT_FALSE(IsShown(ViewData::Rewards));
    }

    // Marks left by the kinds above: the day of the daily win, the claimed pack, and the reward
    // text written into the picture's progress, both in the object handed over and in the profile.
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyDailyMatchWinDate, 0), TimeData::ServerUnixTimeNowDays());
    EXPECT_TRUE(Profiles().IsRewardClaimedForPack(pack->PackId));
    EXPECT_NE(progress->reward(), "");
    EXPECT_EQ(Profiles().GetMatchProgress(PictureId("mystery"))->reward(), progress->reward());
}

TEST_F(RewardsWindowTest, AWatchedAdDoublesTheRewardAndAMissedOneLeavesThePlainClaim) {
    OpenScene();
    StartAds();
    Offer(TutorialData{});
    // An ad closed early gives nothing and takes the double button away, but the plain claim of 3
    // hints remains.
    OpenAd("rewarded_tutorial").Close();
    Advance(1.5s);
    EXPECT_FALSE(IsShown("Double"));
    Tap("Collect");
    EXPECT_EQ(Hints(), 3u);

    Offer(TutorialData{});
    OpenAd("rewarded_tutorial").WatchToTheEnd();
    // The doubled 6 hints are added to the 3 from before as soon as the ad ends, with the window
    // still open.
    EXPECT_EQ(Hints(), 9u);
    Advance(2.2s);
    SaveShot("rewards_doubled");
    EXPECT_EQ(TextOf("Hints/Amount"), "x6");
    // No tap on Collect follows: after a watched ad the window closes by itself.
    Advance(2.5s);
    EXPECT_FALSE(IsShown(ViewData::Rewards));
    EXPECT_EQ(TextOf("Hint counter"), "9");
}

TEST_F(RewardsWindowTest, AnAdIsPaidForAfterTheSceneHasGoneAndSkippedByRight) {
    OpenScene();
    StartAds();
    Offer(ProgressChestRewardData{RewardOf("cons_wand,2")});
    auto& ad = OpenAd("rewarded_progress");
    // The window dies while its ad is on screen, so the payment cannot depend on any object of the
    // scene.
    scene->Destroy();
    StepFrames();
    ad.WatchToTheEnd();
    // Collecting this kind books nothing itself, so the ad brings only the second helping of 2
    // wands, not 4.
    EXPECT_EQ(Wands(), 2u);

    GiveTokens("no_rewarded_ads", 1);
    OpenScene();
    // With the token no ad is needed. The tutorial reward holds 1 wand, so doubling it at the tap
    // adds 2 to the 2 already owned.
    Offer(TutorialData{});
    Tap("Double");
    EXPECT_EQ(Wands(), 4u);
}

TEST_F(RewardsWindowTest, EachChestIsOfferedOnceAndAgainIfItWasLeft) {
    OpenScene();
    Inventory().HandleReward("chest_event", RewardOf("chest_small,1,chest_large,1"), true);
    Advance(2.5s);
    SaveShot("rewards_chest");
    // Leaves the first chest unopened. The next one is offered all the same, and its contents
    // alone make the 8 hints below.
    Tap("Close");
    Advance(2.5s);
    Tap("Collect");
    Advance(2.5s);
    EXPECT_FALSE(IsShown(ViewData::Rewards));
    EXPECT_EQ(Hints(), 8u);

    // Two checks in a row must queue the remaining chest only once. It adds 3 hints, 8 + 3 = 11,
    // and no second window follows.
    for (int check = 0; check < 2; ++check)
        scene->Get<AutomaticChestOpener>().CheckForAvailableChestsToOpen();
    Advance(2.5s);
    Tap("Collect");
    Advance(2.5s);
    EXPECT_FALSE(IsShown(ViewData::Rewards));
    EXPECT_EQ(Hints(), 11u);
    EXPECT_EQ(LoadPlayerData().GetTokenCount("chest_small"), 0u);
}

TEST_F(RewardsWindowTest, APictureChestOpensUnaskedOnlyOnTheFirstLaunch) {
    OpenScene();
    GiveChest("match_plain,1");
    // In the first session the picture is owned at once, with no window and no tap.
    EXPECT_EQ(OwnedPictures(), 1u);

    // From the second session on, the chest waits for Collect: the count stays at 1 through the
    // opening and then rises by both pictures to 3.
    CurrentAppData().SetSessionsCount(2);
    GiveChest("match_bonus-01,1,match_bonus-02,1");
    Advance(2.5s);
    SaveShot("rewards_picture_chest");
    EXPECT_EQ(OwnedPictures(), 1u);
    Tap("Collect");
    EXPECT_EQ(OwnedPictures(), 3u);

    for (int picture = 0; picture < 2; ++picture) {
        Advance(1.5s);
        EXPECT_TRUE(IsShown(ViewData::CollectSpecialMatch));
        // The rewards view has a Collect button too, so the path names the view it is meant for.
        Tap("View - Collect Special Match/Collect");
    }
    Advance(1.5s);
    EXPECT_FALSE(IsShown(ViewData::CollectSpecialMatch));
}

// Its caller has paid: a popup that gave the pictures again would pay twice.
TEST_F(RewardsWindowTest, ThePicturePopupShowsEachPictureInTurnAndGrantsNone) {
    OpenScene();
    // The items are only built from the text here, which grants nothing, so the number owned must
    // stay the same throughout.
    const auto pictures =
        ItemsOfKind<ItemMatch>(BuildInventoryItems(RewardOf("match_bonus-01,1,match_bonus-02,1")));
    const std::size_t owned = OwnedPictures();
    // One request carries both pictures. Each Collect moves on to the next, and the last one
    // closes the view.
    ViewManager::Instance()->QueueView(
        {.viewName = ViewData::CollectSpecialMatch, .value = CollectSpecialMatchData{pictures, true}});
    for (std::size_t shown = 1; shown <= pictures.size(); ++shown) {
        Advance(1.5s);
        EXPECT_EQ(OwnedPictures(), owned);
        // The preview loads on its own time; without this wait the screenshot could show an empty
        // cell.
        ASSERT_TRUE(
            StepUntil([&] { return Named("Prize").FindInChildren<UIMatch>()->PreviewTexture() != nullptr; }));
        Advance(1s);
        SaveShot("collect_picture");
        Tap("Collect");
    }
    Advance(1.5s);
    EXPECT_FALSE(IsShown(ViewData::CollectSpecialMatch));
}

}  // namespace
}  // namespace Tindra
