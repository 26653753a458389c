/*
 * Checks what the main scene does when the player enters it, leaves it for a picture, or puts the
 * game away and returns. The scene tests prepare constants, tokens and ads first, call `Enter`,
 * and then move the clock, the focus or the network and tap cells. Results are read from what the
 * fakes wrote down: destinations, analytics texts, ad shows and the count of restart signals. The
 * two tests at the end need no scene and call the analytics and invitation functions directly.
 */
#include "frame/signals/reload_meta_signal.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/hud/ui_top_header_controller.h"
#include "game/library/main_scene_fixture.h"
#include "game/library/scene/hog_invitation.h"
#include "game/library/scene/match_start_analytics.h"
#include "game/shared/inventory/token_entries.h"
#include "support/started_ads.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct MainScene : MainSceneFixture, ISignalObserver<ReloadMetaSignal> {
    // The base constructor has already bound the tower, so this works before any `Enter`.
    MainScene() { DI::Get<ISignalTower>()->Register<ReloadMetaSignal>(*this); }

    void ReceiveSignal(const ReloadMetaSignal&) override { ++restarts; }

    // The clock moves between losing and regaining the focus, so that the return sees the whole
    // absence at once.
    void StayAway(Seconds absence) {
        runtime.SetFocused(false);
        platform.clock.Advance(absence);
        runtime.SetFocused(true);
    }

    // Goes through the current providers on each call, so after another `Enter` it sees the newly
    // loaded data.
    static MatchViewDataPtr Picture(const std::string& name) {
        return (*Providers().Matches())[PictureId(name)];
    }

    int restarts = 0;
};

TEST_F(MainScene, ALongAbsenceRestartsTheGameButNotDuringASceneChange) {
    OverrideConstant("background_time_before_reload", "150");
    Enter();
    // The limit itself is not enough: 150 s against a limit of 150 does nothing, and 151 s is
    // stopped by the transition. The zero below covers both absences.
    StayAway(150s);
    scenes.isInTransition = true;
    StayAway(151s);
    EXPECT_EQ(restarts, 0);

    scenes.isInTransition = false;
    // The restart that was held back is not made up for, so the count is 1 and not 2.
    StayAway(151s);
    EXPECT_EQ(restarts, 1);
}

TEST_F(MainScene, EachEntryFollowsTheClock) {
    // With the clock at 1 January 2031 the daily picture is daily-1. A day later the second entry
    // must give daily-2, which it could not if the first entry's choice were kept.
    platform.clock.SetNow(std::chrono::sys_days(std::chrono::year(2031) / 1 / 1));
    Enter();
    EXPECT_TRUE(Picture("daily-1")->IsMarkedAsThisDayDaily);
    platform.clock.Advance(24h);
    Enter();
    EXPECT_EQ(Providers().DailyMatchesProvider()->ThisDayDaily(), Picture("daily-2"));
}

TEST_F(MainScene, OfflineATapOnlyBringsUpThePanelWhichGoesOnceTheNetworkIsBack) {
    const RecordingTracker& analytics = RecordAnalytics();
    Enter();
    platform.reachability.Set(false);
    TapShown("Match Cell all 1");
    EXPECT_THAT(scenes.destinations, testing::IsEmpty());
    EXPECT_THAT(analytics.Texts("custom_error"), ElementsAre(HasSubstr("no_internet_on_play")));

    StepFrames();
    TapShown("Check");
    EXPECT_FALSE(Shown("Check"));
    // A failed check takes the button away for a while. It has to be back before the second tap
    // can reach it, hence the wait of 3.1 s.
    Advance(3.1s);
    platform.reachability.Set(true);
    TapShown("Check");
    EXPECT_FALSE(Shown("Connection problem"));
}

TEST_F(MainScene, TheBannerComesAfterASecondAndGoesWithThePlayer) {
    bool isShown = false;
    const auto watching =
        StartAds().OnBannerVisibilityChanged.Subscribe([&](bool isVisible, float) { isShown = isVisible; });
    Enter();
    EXPECT_FALSE(isShown);
    // `Enter` has already let 200 ms pass, so the banner is up at the latest 1.4 s after the scene
    // was initialised.
    Advance(1.2s);
    EXPECT_TRUE(isShown);
    TapShown("Match Cell all 1");
    Advance(2s);
    EXPECT_FALSE(isShown);

    GiveTokens(TokenIds::cNoBannerAds, 1);
    Enter();
    // Longer than the 1.4 s that sufficed on the first entry, so a banner that is merely late
    // would be noticed.
    Advance(2s);
    EXPECT_FALSE(isShown);
}

TEST_F(MainScene, APlayerWhoComesBackGetsAnInterstitialUnlessTheSceneIsBeingLeft) {
    OverrideTable("ads", R"({
        "AdsPlacements": [{"PlacementName": "inter_on_resume_meta",
            "AdsTypesSet": [{"AdsTypeID": "a", "Category": "interstitial", "IsDefault": true, "IsEnabled": true}]}],
        "InterstitialAdsTypes": [{"AdsTypeID": "a"}]})");
    // Without a cool-down, the time since the first ad cannot be what holds the second one back.
    OverrideConstant("ads_interstitial_global_cooldown", "0");
    platform.ads.interstitial.viewer = FakeFullScreenAds::Viewer::WatchesToTheEnd;
    StartAds();
    Enter();
    StayAway(5s);
    Advance(2s);
    EXPECT_THAT(platform.ads.interstitial.shows, ElementsAre("inter_on_resume_meta"));

    // The blackout is gone again, or the tap would not arrive.
    TapShown("Match Cell all 1");
    EXPECT_THAT(scenes.destinations, ElementsAre(cSceneCore));
    // With the transition flag cleared, the missing second ad has to come from the scene knowing
    // that it is being left.
    scenes.isInTransition = false;
    StayAway(5s);
    Advance(2s);
    EXPECT_EQ(platform.ads.interstitial.shows.size(), 1);
}

TEST_F(MainScene, GrantedTokensFlyToTheirCounterAndDisabledWandsHaveNone) {
    OverrideConstant("cons_wand_enabled", "0");
    GiveTokens(TokenIds::cHint, 1);
    Enter();
    EXPECT_FALSE(Shown("Wands"));

    Inventory().PutItem(ItemConsumable::AsHints(2), true, "test");
    MSConfigGame::Reward reward;
    *reward.add_tokens() = MakeTokenEntry(TokenIds::cHint, 2);
    The<UITopHeaderController>().OnShareRewards(reward);
    const Text& count = *Seen("Hints").FindInChildren<Text>();
    // The inventory already holds 1 + 2 = 3, but the counter keeps the old 1 until the flying
    // tokens arrive.
    EXPECT_EQ(count.GetText(), "1");
    EXPECT_TRUE(StepUntil([&] { return count.GetText() == "3"; }));
}

TEST_F(MainScene, AMilestoneIsReportedOnceAndAnOvertakenOneNever) {
    StartServices();
    const RecordingTracker& analytics = RecordAnalytics();
    // The gifts add up to 3999, 6500, 6501, 9001 and 9001 again. Five starts may yield just two
    // milestone reports, and the last start, with nothing gained, must not repeat one.
    for (const int more : {3999, 2501, 1, 2500, 0}) {
        GiveTokens("colored_segments", more);
        SendMatchStartAnalytics(*Picture("plain"), {.placement = "pack"});
    }
    std::vector<std::string> milestones = analytics.Texts();
    std::erase_if(milestones, [](const std::string& text) { return !text.starts_with("colored_segments"); });
    EXPECT_THAT(milestones, ElementsAre(HasSubstr("2"), HasSubstr("3")));

    PaintPicture(PictureId("plain"), 0, 0);
    SendMatchStartAnalytics(*Picture("plain"), {.placement = "pack"});
    // The loop has sent starts for the same picture before, so the newest entry is the one to look
    // at.
    EXPECT_THAT(analytics.Texts("level_start").back(),
                testing::AllOf(HasSubstr("type=pack"), HasSubstr("progress=0")));
}

TEST_F(MainScene, TheInvitationAsksABeginnerOnEveryReturnAndOthersAtALaunch) {
    using namespace PlayerPrefsKeys;
    // The pair holds the answer at a launch first and the answer on a return second.
    const auto asked = [] {
        return std::pair(ShouldShowHogPopup(MetaEntryTrigger::MetaLoaded),
                         ShouldShowHogPopup(MetaEntryTrigger::ReturnToMeta));
    };
    const auto shownAgo = [](std::int64_t seconds) {
        AppStorage::Add(KeyHogPopupLastShown, std::to_string(TimeData::ServerUnixTimeNow() - seconds));
    };
    OverrideConstant("hog_popup_trigger_images", "1");
    OverrideConstant("hog_popup_cooldown", "100");
    OverrideConstant("hog_popup_show_limit", "3");
    PaintPicture(PictureId("plain"), 8, 8);
    // One finished picture equals the configured trigger of 1 and counts as a beginner, asked on a
    // return. The second picture goes past it and moves the question to the launch.
    EXPECT_EQ(asked(), std::pair(false, true));
    PaintPicture(PictureId("tall"), 8, 8);
    EXPECT_EQ(asked(), std::pair(true, false));

    // A stored time that is not wholly a number blocks the invitation instead of being read as 1.
    AppStorage::Add(KeyHogPopupLastShown, "1x");
    EXPECT_FALSE(asked().first);
    // The cool-down of 100 has to be exceeded: 100 seconds ago is still too recent, 101 is enough.
    shownAgo(100);
    EXPECT_FALSE(asked().first);
    shownAgo(101);
    EXPECT_TRUE(asked().first);

    AppStorage::Add(KeyHogPopupRejectCount, 3);
    EXPECT_FALSE(asked().first);
    // Two refusals are below the limit of 3, so the refusal that follows is due to the entered
    // flag alone.
    AppStorage::Add(KeyHogPopupRejectCount, 2);
    AppStorage::Add(KeyHogEntered, true);
    EXPECT_FALSE(asked().first);
}

}  // namespace
