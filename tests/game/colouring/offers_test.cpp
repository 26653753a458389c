/*
 * Checks the offers that appear while a picture is being coloured: the rewarded timer, bonus
 * pictures, chests on the progress bar and ad breaks. The helpers write small configuration tables
 * with delays of a few seconds, and the tests apply them before Visit() opens the scene. They then
 * step time and look for panels by name within a limit, so the limits are tied to the configured
 * delays. The picture has 10 fragments in 2 colours, so one fragment is 10% of progress.
 */
#include "frame/app/app_data.h"
#include "game/colouring/offers/rewarded_timer_match_controller.h"
#include "game/colouring/visit_fixture.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"
#include "pdata/bonus_matches.pb.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct OffersTest : VisitFixture {
    OffersTest() {
        Supply(GridPicture({5, 2}, 40, 2));
        GiveTokens("cons_hint", 3);
        GiveTokens("cons_wand", 1);
        OverrideConstant("cons_wand_max_wands_count", "1");
    }

    // Each step gives as many hints as its order says, and shows for a second.
    static void SetChain(std::initializer_list<int> orders, int cooldown, const std::string& triggers = "") {
        std::string steps;
        for (const int order : orders) {
            // The order serves as the step's name, place and number of hints. Order 0 differs from
            // the others in a ShowPeriod of 0 instead of 1. Doubled braces come out of fmt as
            // single ones.
            steps += fmt::format(R"({}{{"AdsTypeID": "step{}", "ParentAdsTypeID": "chain", "ChainOrderID": {},
                "ShowPeriod": {}, "CooldownBeforeShow": {}, "Reward": {{"Tokens": [{{"TokenTypeID": "cons_hint", "Count": {}}}]}}}})",
                                 steps.empty() ? "" : ",", order, order, order == 0 ? 0 : 1, cooldown, order);
        }
        OverrideTable(cAdsTable, R"({"AdsPlacements": [{"PlacementName": "rewarded_chain", "AdsTypesSet": [
            {"AdsTypeID": "chain", "Category": "rewarded_chain", "IsDefault": true, "IsEnabled": true}]}],
            "RewardedAdsTypes": [{"AdsTypeID": "chain"}], "RewardedChainAdsTypes": [)" +
                                     steps + R"(], "RewardedChainTriggers": [)" + triggers + "]}");
    }

    static void SetTrigger(const std::string& id) {
        // A cooldown of 1000 keeps the timer from coming by itself during a test, so an offer that
        // does appear was brought by the trigger, 2 seconds after its condition was met.
        SetChain({1}, 1000, R"({"TriggerID": ")" + id + R"(", "Sets": [
            {"Time": 2, "StreakAmount": 2, "CheckerTime": 1, "IsDefault": true, "IsEnabled": true}]})");
    }

    static void SetBonusOffers() {
        // The pool opens with an id that matches no picture, to show that it is passed over.
        OverrideTable("rewarded_chain", R"({"RewardedChainTypes": [{"Name": "rewarded_chain_set_default",
            "RewardedChainTypeSet": [{"StartDelay": 1, "ShowDuration": 2, "CooldownBetweenShows": 3,
                                      "MatchesPoolName": "pool", "IsDefault": true, "IsEnabled": true}]}],
            "RewardedChainPools": [{"PoolName": "pool", "Matches": [{"MatchTypeID": "unknown"}, {"MatchTypeID": ")" +
                                            PictureId("bonus-01") + R"("}, {"MatchTypeID": ")" +
                                            PictureId("bonus-02") + R"("}]}]})");
    }

    static void SetChests(const std::string& chests) {
        OverrideTable("chests_for_progress",
                      R"({"ChestsForProgressTypes": [{"Name": "chests_for_progress_set_default",
            "ChestsForProgressTypeSet": [{"IsDefault": true, "IsEnabled": true, "Chests": [)" +
                          chests + "]}]}]}");
    }

    static std::string Chest(int percent, int minRegions = 0) {
        // The chest holds 2 wands. A minRegions above the picture's number of fragments keeps it
        // off the bar.
        return fmt::format(R"({{"ProgressPercent": {}, "MinRegionsToAppear": {}, "IconTier": 7,
            "Reward": [{{"Tokens": [{{"TokenTypeID": "cons_wand", "Count": 2}}]}}]}})",
                           percent, minRegions);
    }

    static void SetAdBreaks() {
        OverrideConstant("is_inter_ad_break_enabled", "1");
        OverrideConstant("min_show_time", "1");
        OverrideConstant("show_interval", "2");
        OverrideConstant("segments_left", "1");
        OverrideConstant("max_ad_breaks_per_session", "2");
        OverrideConstant("ads_interstitial_global_cooldown", "0");
    }

    static std::string NextTimerOffer() {
        // Waits for the current offer to go before it waits for the next, or the same offer could
        // be read twice. An empty result means that one of the waits ran out.
        if (!StepUntil([] { return !Shown("Timer offer"); }, 3s) || !Appears("Timer offer", 3s)) return "";
        return TextOf("Quantity", "Timer offer");
    }

    static std::size_t ChestsOnTheBar() { return Seen("Chests").ChildCount(); }

    static constexpr const char* cAdsTable = "ads";
};

TEST_F(OffersTest, TheTimerGoesRoundItsChainAndASlowAdSkipsNoStep) {
    // The steps are listed out of order on purpose. They are offered as 1, 2, 3 and then 1 again,
    // and order 0 never shows up as "+0".
    SetChain({3, 0, 1, 2}, 1);
    Visit();
    EXPECT_EQ(NextTimerOffer(), "+1");
    EXPECT_EQ(NextTimerOffer(), "+2");

    platform.ads.rewarded.viewer = Viewer::Stays;
    TapShown("Timer offer");
    // 4 seconds are longer than a step's show and cooldown together, yet the step after +2 is
    // still +3. The 3 hints at the start and the 2 from this ad make 5.
    Advance(4s);
    platform.ads.rewarded.WatchToTheEnd();
    EXPECT_EQ(NextTimerOffer(), "+3");
    EXPECT_EQ(Hints(), 5);
    EXPECT_EQ(NextTimerOffer(), "+1");
    EXPECT_EQ(TextOf("Count", "Hint"), "5");

    TapShown("Timer offer");
    Advance(1s);
    // The ad is still open when the scene closes; its one hint must arrive all the same, 5 + 1 =
    // 6.
    Leave();
    platform.ads.rewarded.WatchToTheEnd();
    Advance(1s);
    EXPECT_EQ(Hints(), 6);
}

TEST_F(OffersTest, AColourThatIsLeftUnusedBringsTheTimerForward) {
    SetTrigger("color_selected");
    Visit();
    CoreController::RequestColorSelect(Easel().Groups()[1]);
    Advance(1.5s);
    // Painting after 1.5 seconds, before the trigger's 2 have passed, calls the offer off. A new
    // selection starts the wait again.
    Paint(1);
    EXPECT_FALSE(Appears("Timer offer", 3s));
    CoreController::RequestColorSelect(Easel().Groups()[0]);
    EXPECT_TRUE(Appears("Timer offer", 2.2s));
}

TEST_F(OffersTest, SoDoesAStreakOfSpendsAndRunningOut) {
    SetTrigger("hints_wands_streak");
    Visit();
    TapShown("Hint");
    // 1.1 seconds exceed the CheckerTime of 1, so the second hint does not continue the streak but
    // starts a new one. The third follows within about half a second and completes the
    // StreakAmount of 2; the offer then comes about 2 seconds later.
    Advance(1.1s);
    TapShown("Hint");
    EXPECT_FALSE(Appears("Timer offer", 0.5s));
    TapShown("Hint");
    EXPECT_FALSE(Appears("Timer offer", 1.8s));
    EXPECT_TRUE(Appears("Timer offer", 0.5s));

    SetTrigger("empty_hints_wands");
    Visit();
    // The three hints went in the first half, so spending the only wand leaves the player with
    // neither.
    TapShown("Wand");
    EXPECT_TRUE(Appears("Timer offer", 2.2s));
}

TEST_F(OffersTest, BonusPicturesAreOfferedInTurnUntilAllAreOwned) {
    SetBonusOffers();
    auto& analytics = RecordAnalytics();
    StartServices();
    const auto draw = [] { return RewardedTimerMatchController::GetMatchToShow("pool"); };
    // Two draws in a row give both pictures, in either order, so a draw does not repeat the one
    // before it.
    EXPECT_THAT((std::vector{draw(), draw()}),
                UnorderedElementsAre(PictureId("bonus-01"), PictureId("bonus-02")));

    Visit();
    for (std::size_t owned = 1; owned <= 2; ++owned) {
        ASSERT_TRUE(Appears("Bonus picture offer", 4s));
        Advance(0.4s);
        TapShown("Bonus picture offer");
        ASSERT_TRUE(Appears("Collect", 3s));
        Advance(2s);
        TapShown("Collect");
        EXPECT_EQ(Profiles().GetBonusMatches().size(), owned);
        EXPECT_EQ(analytics.Texts("earn_virtual_currency").size(), owned);
    }
    // 6 seconds are twice the cooldown between shows, enough for another offer if any picture were
    // left.
    EXPECT_FALSE(Appears("Bonus picture offer", 6s));
}

TEST_F(OffersTest, APlayerFreeOfAdsSeesNoTimerAndGetsThePictureForATap) {
    SetBonusOffers();
    GiveTokens("no_rewarded_ads", 1);
    Visit();
    ASSERT_TRUE(Appears("Bonus picture offer", 2s));
    Advance(0.4s);
    EXPECT_FALSE(Shown("Ad mark"));
    TapShown("Bonus picture offer");
    EXPECT_EQ(Profiles().GetBonusMatches().size(), 1);
    EXPECT_TRUE(platform.ads.rewarded.shows.empty());

    SetChain({1}, 1);
    // The chain's cooldown is 1 second, so an offer would have come within these 2 if the player
    // still saw ads.
    Visit();
    EXPECT_FALSE(Appears("Timer offer", 2s));
}

TEST_F(OffersTest, AChestOpensWithTheFirstFragmentPastIt) {
    SetChests(Chest(30) + "," + Chest(50) + "," + Chest(60, 11) + R"(, {"ProgressPercent": 70})");
    Visit();
    // Of four entries two remain: the chest at 60% asks for 11 regions and the picture has 10, and
    // the last entry has no reward.
    EXPECT_EQ(ChestsOnTheBar(), 2);
    TapShown("Chest");
    Advance(0.5s);
    EXPECT_EQ(TextOf("Wands", "Bubble"), "x2");
    EXPECT_LT(Seen("Bubble").GetTransform().WorldRect().max.y, Seen("Chest").GetTransform().Position().y);

    // 3 fragments are exactly 30%, which does not open the chest yet; the fourth, at 40%, does.
    Paint(3);
    EXPECT_FALSE(Appears("Double", 2s));
    Paint(1);
    ASSERT_TRUE(Appears("Double", 2s));
    TapShown("Double");
    Advance(5s);
    EXPECT_EQ(Wands(), 3);

    Paint(1);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    Visit();
    EXPECT_EQ(ChestsOnTheBar(), 1) << "reopened at exactly 50%";
}

TEST_F(OffersTest, AdBreaksCountDownGiveWayToAChestAndEndAtTheirLimit) {
    SetAdBreaks();
    SetChests(Chest(0));
    Visit();
    ASSERT_TRUE(Appears("Ad break", 1s));
    EXPECT_EQ(TextOf("Seconds", "Ad break"), "5");
    Paint(1);
    // The chest is due from the first fragment, but waits while the break counts from 5 to 1 and
    // its interstitial runs. Further breaks in turn hold off while the chest is open.
    EXPECT_FALSE(Appears("Collect", 5s));
    EXPECT_EQ(TextOf("Seconds", "Ad break"), "1");
    ASSERT_TRUE(Appears("Collect", 4s));
    EXPECT_THAT(platform.ads.interstitial.shows, ElementsAre("inter_ad_break"));
    EXPECT_FALSE(Appears("Ad break", 3s));

    TapShown("Collect");
    Advance(20s);
    EXPECT_EQ(CurrentAppData().CurrentAdBreakCount(), 2);
    EXPECT_FALSE(Shown("Ad break"));
    EXPECT_TRUE(platform.ads.banner.isShown);
}

TEST_F(OffersTest, FinishingDuringABreaksBlackoutLiftsItAndFreesTheChest) {
    SetAdBreaks();
    SetChests(Chest(50));
    OverrideConstant("tutorial_reward_enabled", "0");
    Visit();
    ASSERT_TRUE(StepUntil([] { return UIFullscreenFade::Instance()->IsShown(); }, 7s));
    // Finishes the picture after the screen has gone dark but before the interstitial opens, so
    // that ad must not be shown at all.
    Paint(10);
    Core().RequestNextColorAutoSelection();
    ASSERT_TRUE(Appears("Collect", 3s));
    EXPECT_FALSE(UIFullscreenFade::Instance()->IsShown());
    EXPECT_TRUE(platform.ads.interstitial.shows.empty());
    EXPECT_FALSE(platform.ads.banner.isShown);
}

TEST_F(OffersTest, TheSceneCanBeLeftAtAnyMomentOfAnOffer) {
    SetAdBreaks();
    SetBonusOffers();
    SetChests(Chest(0));
    // The moments fall at different stages of the breaks and the bonus offer, and the painted
    // fragment makes the chest due as well. Four rounds paint 4 fragments at most, so the picture
    // is never finished here.
    for (const Seconds stay : {0.7s, 3.0s, 5.9s, 6.4s}) {
        Visit();
        Advance(stay);
        Paint(1);
        if (Shown("Bonus picture offer")) TapShown("Bonus picture offer");
        Leave();
    }
}

}  // namespace
