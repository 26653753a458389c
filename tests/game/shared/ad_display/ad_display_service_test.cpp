/*
 * Runs the ad display service on presenter data objects and checks what ShowPlacement returns,
 * which placements the platform's ads recorded, and whether the screen is left dark. Tests rewrite
 * the "ads" table with SetPlacements where they need their own placements, then call Start, which
 * starts the ads and builds a scene. The first tests use fake full-screen ads that are either
 * scripted through `viewer` or closed by hand. PlaceholderAdsTest installs the desktop's
 * placeholder SDK instead, so its tests operate the ad's own buttons and watch input, time scale
 * and layout.
 */
#include "game/shared/ad_display/ad_display_service.h"

#include "engine/input/event_system.h"
#include "engine/render/screen.h"
#include "engine/ui/blocks/blocks.h"
#include "game/shared/ui_kit/scene_ui.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"
#include "pdata/match_info.pb.h"
#include "platform/desktop/ads/placeholder_ads.h"
#include "support/built_content.h"
#include "support/data/game_data.h"
#include "support/data/player_data.h"
#include "support/frame_fixture.h"
#include "support/started_ads.h"
#include "support/ui_probe.h"
#include "ui/canvas/ui_platform_specific_rect.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using Json = nlohmann::json;
using Viewer = FakeFullScreenAds::Viewer;

namespace {

struct AdDisplayTest : FrameFixture {
    AdDisplayTest() {
        LoadGameData();
        // Tests show interstitials within about a second of each other and expect them to appear,
        // so a cooldown between them must not interfere.
        OverrideConstant("ads_interstitial_global_cooldown", "-1");
        LoadPlayerData();
    }

    // Every placement is enabled but those in `disabled`, and all the interstitials share one type.
    static void SetPlacements(const std::vector<std::string>& names, const std::string& disabled = {},
                              int tolerance = 0) {
        Json table = Json::parse(R"({"RewardedAdsTypes": [{"AdsTypeID": "rewarded"}]})");
        // Indexing a null JSON value turns it into an array, so this line also creates the list.
        table["InterstitialAdsTypes"][0] = {
            {"AdsTypeID", "interstitial"}, {"InitialTolerance", tolerance}, {"RepeatTolerance", tolerance}};
        for (const std::string& name : names) {
            const char* kind = name.starts_with("rewarded") ? "rewarded" : "interstitial";
            const Json variant{{"AdsTypeID", kind},
                               {"Category", kind},
                               {"IsDefault", true},
                               {"IsEnabled", name != disabled}};
            // Json::array is spelled out because a braced single element can be read as a copy of
            // that element, which would lose the list around it.
            table["AdsPlacements"].push_back(
                {{"PlacementName", name}, {"AdsTypesSet", Json::array({variant})}});
        }
        RefreshTable("ads", table.dump());
    }

    // The scene is kept in a handle so that a test can destroy it while a placement is still
    // waiting.
    SceneUi Start() {
        StartAds();
        scene = Object::Create("Scene");
        return BuildSceneUi(*scene);
    }

    // The half second after the result lets the blackout fade, so consecutive calls do not overlap
    // and IsDark can be checked straight afterwards.
    bool Show(IAdPresenterData data) {
        platform.ads.interstitial.viewer = platform.ads.rewarded.viewer = Viewer::WatchesToTheEnd;
        const bool result = Await(service.ShowPlacement(std::move(data), {}));
        Advance(0.5s);
        return result;
    }

    // Makes a new object on each call, so a test may change its flags without touching another
    // picture.
    static MatchViewDataPtr PaidPicture(const char* name = "plain") {
        auto match = std::make_shared<MatchViewData>(PictureId(name));
        match->IsAdsRequiredToStart = true;
        return match;
    }

    // Looks only beneath the fade's own object, so a backdrop elsewhere in the scene does not
    // count.
    static bool IsDark() { return Shown("Backdrop", UIFullscreenFade::Instance()->GetObject()); }

    Handle<Object> scene;
    AdDisplayService service;
};

// The expected 85 is the banner's 50 plus 35 for its margins.
TEST_F(AdDisplayTest, ASpacerIsAsHighAsTheBannerWithItsMargins) {
    const SceneUi ui = Start();
    StepFrames();
    Object& spacer = ui.content.AddChild("Spacer");
    spacer.Add<UIPlatformSpecificRect>(ui.canvas.GetTransform());
    StepFrames();
    EXPECT_NEAR(spacer.GetTransform().Size().y, 50 + 35, 0.01f);
}

// With both tolerances at 1, the first ad comes with the third finished picture and the next with
// the fifth. Ten of the fifteen calls carry no picture or an unfinished one; if they were counted,
// the ads would come earlier than this pattern allows.
TEST_F(AdDisplayTest, OnlyFinishedPicturesCountTowardsTheTolerances) {
    SetPlacements({"interstitial_stop_match"}, {}, 1);
    Start();
    // Two different pictures hold the two states, 1 region of 8 and 8 of 8, so neither progress
    // record replaces the other.
    const MatchStopAdPresenterData unfinished{PaintPicture(PictureId("tall"), 1, 8)};
    const MatchStopAdPresenterData finished{PaintPicture(PictureId("plain"), 8, 8)};
    std::vector<bool> shown;
    for (int occasion = 0; occasion < 5; ++occasion) {
        EXPECT_FALSE(Show(MatchStopAdPresenterData{}));
        EXPECT_FALSE(Show(unfinished));
        shown.push_back(Show(finished));
    }
    EXPECT_THAT(shown, ElementsAre(false, false, true, false, true));
    EXPECT_FALSE(IsDark());
}

TEST_F(AdDisplayTest, ThePictureAndTheTableChooseTheStartPlacement) {
    const std::vector<std::string> interstitials{"interstitial_start_match", "inter_mystery_start_match"};
    // The interstitials stay in front, so that all[0] and all[1] name them in the final check.
    auto all = interstitials;
    all.insert(all.end(), {"rewarded_start_match", "rewarded_mystery_start_match"});
    SetPlacements(all);
    Start();
    const auto showPlainAndMystery = [this] {
        for (const bool isMystery : {false, true}) {
            const auto match = PaidPicture();
            match->SetMystery(isMystery);
            EXPECT_TRUE(Show(MatchStartAdPresenterData{match}));
        }
    };
    showPlainAndMystery();
    SetPlacements(all, "rewarded_start_match");
    showPlainAndMystery();
    SetPlacements(interstitials);
    showPlainAndMystery();
    // Only the first round reaches the rewarded placements. In the second, switching off
    // "rewarded_start_match" sends the plain picture and the mystery alike to all[0], although
    // "rewarded_mystery_start_match" is still enabled. In the third, no rewarded placement exists,
    // and the plain picture gets all[0] while the mystery gets its own all[1].
    EXPECT_THAT(platform.ads.rewarded.shows,
                ElementsAre("rewarded_start_match", "rewarded_mystery_start_match"));
    EXPECT_THAT(platform.ads.interstitial.shows, ElementsAre(all[0], all[0], all[0], all[1]));
}

TEST_F(AdDisplayTest, FreePicturesAndEntitledPlayersGetOnlyTheAdsTheyAskFor) {
    SetPlacements({"rewarded_start_match", "interstitial_stop_match_hog", "rewarded_revive_hog",
                   "rewarded_hint_hog", "rewarded_hint"});
    Start();
    const auto free = PaidPicture();
    free->IsAdsRequiredToStart = false;
    // Still marked as needing an ad; the marker for this day's picture is what exempts it.
    const auto daily = PaidPicture();
    daily->SetThisDayDailyMatchMarker();
    for (const auto& match : {free, daily}) EXPECT_FALSE(Show(MatchStartAdPresenterData{match}));
    EXPECT_TRUE(Show(HogMatchStopAdPresenterData{}));

    // The same stop placement that was just shown is refused once this token is held.
    GiveTokens("no_inter_ads", 1);
    EXPECT_FALSE(Show(MatchStartAdPresenterData{PaidPicture()}));
    EXPECT_FALSE(Show(HogMatchStopAdPresenterData{}));
    Show(HogLoseReviveAdPresenterData{});
    Show(HogRewardedHintAdPresenterData{});
    Show(RewardedHintAdPresenterData{});
    // "rewarded_start_match" was enabled throughout, so its absence shows that the free, the daily
    // and the entitled start opened no ad. The three the player asks for still run.
    EXPECT_THAT(platform.ads.rewarded.shows,
                ElementsAre("rewarded_revive_hog", "rewarded_hint_hog", "rewarded_hint"));
}

// No viewer is scripted here, so the fake ad stays up until Close. Of two overlapping requests the
// earlier ends with false and the later gets its ad; the third asks for a placement that is not in
// the table and must not disturb them.
TEST_F(AdDisplayTest, APresenterRemovesOnlyItsOwnBlackout) {
    SetPlacements({"rewarded_hint"});
    Start();
    CancellationTokenSource cancellation;
    auto replaced = service.ShowPlacement(RewardedHintAdPresenterData{}, {});
    auto cancelled = service.ShowPlacement(RewardedHintAdPresenterData{}, cancellation.Token());
    EXPECT_FALSE(Await(service.ShowPlacement(HogMatchStopAdPresenterData{}, {})));
    EXPECT_FALSE(Await(std::move(replaced)));
    Advance(1s);
    ASSERT_TRUE(platform.ads.rewarded.onScreen);

    // Cancelling frees the caller with an exception but does not take the ad down, so the screen
    // has to stay dark until the ad itself is closed.
    cancellation.Cancel();
    EXPECT_THROW(Await(std::move(cancelled)), OperationCancelled);
    Advance(1s);
    EXPECT_TRUE(IsDark());
    platform.ads.rewarded.Close();
    Advance(1s);
    EXPECT_FALSE(IsDark());

    // A request whose scene goes away must finish with false; otherwise its caller would wait
    // forever.
    auto orphan = service.ShowPlacement(RewardedHintAdPresenterData{}, {});
    scene->Destroy();
    EXPECT_FALSE(Await(std::move(orphan)));
}

// The same, over the desktop's stand-in.
struct PlaceholderAdsTest : AdDisplayTest {
    // Installed in the constructor, before a test calls Start, so that the ads start on this SDK.
    PlaceholderAdsTest() { platform.adapters.Install<Platform::IAdsSdk, Platform::PlaceholderAds>(); }
};

TEST_F(PlaceholderAdsTest, TheLayoutEndsWhereTheBannerBeginsInAnyWindow) {
    const auto& analytics = RecordAnalytics();
    Object& content = Start().content;
    Backdrop(content, Theme::cCard);
    auto& ads = *DI::Get<IAdvertisementManager>();
    // A lambda, because the edge moves with the window and the banner and has to be measured anew.
    const auto bottom = [&] { return content.GetTransform().WorldRect().min.y; };
    ads.TryShowBanner({"banner_meta", [](auto&&...) { return true; },
                       GameConfigsAccessor::Instance()->ConfigBannerAdsTypes()},
                      true);
    for (const Vec2i size : {Vec2i(768, 1024), Vec2i(1280, 720), Vec2i(375, 812)}) {
        Screen::Current().SetSize(size);
        StepFrames();
        EXPECT_NEAR(bottom(), Seen("BannerAd").GetTransform().WorldRect().max.y, 0.1);
        // Keeps the banner from eating the layout: in the 720 high window the content must begin
        // below 90.
        EXPECT_LT(bottom(), size.y / 8);
        SaveShot(fmt::format("banner_{}", size.x));
    }

    // Hiding gives the space back at once, with no frame in between, whereas showing again is
    // given two frames.
    ads.HideBannerTemporary();
    EXPECT_FALSE(Shown("BannerAd"));
    EXPECT_NEAR(bottom(), 0, 0.1);
    ads.ShowTemporaryHiddenBanner([] { return true; });
    StepFrames(2);
    EXPECT_TRUE(Shown("BannerAd"));
    EXPECT_GT(bottom(), 40);
    // Hiding and showing the same banner again must not count as a second impression.
    EXPECT_EQ(analytics.Texts("ad_impression").size(), 1u);
}

TEST_F(PlaceholderAdsTest, AFullScreenAdTakesAllInputAndStopsTheGame) {
    SetPlacements({"interstitial_stop_match_hog"});
    Start();
    int backPresses = 0;
    const auto back = runtime.Get<Input>().OnBack.Subscribe([&] { ++backPresses; });
    // Held to the end of the test: the ads that open and close meanwhile must not end a suspension
    // somebody else took.
    const auto suspension = runtime.Get<EventSystem>().Suspend();
    for (const auto& close : {std::function<void()>(PressBack), {[] { TapShown("Continue"); }}}) {
        // For this interstitial the result arrives while the ad is still on screen, so the frozen
        // time can be checked before it is closed. The rewarded ad below behaves otherwise and
        // stays pending until Close.
        EXPECT_TRUE(Await(service.ShowPlacement(HogMatchStopAdPresenterData{}, {})));
        EXPECT_EQ(Time::Scale(), 0);
        SaveShot("interstitial");
        close();
        Advance(1s);
        EXPECT_FALSE(Shown("FullScreenAd"));
        EXPECT_FALSE(IsDark());
    }
    // The first ad was closed with Back, and that press must not reach the game's own subscriber.
    EXPECT_EQ(backPresses, 0);
    EXPECT_TRUE(runtime.Get<EventSystem>().IsSuspended());
}

// The countdown ends somewhere between the 4 and 6 seconds tried here. Closing early is an
// ordinary outcome that yields false, so it must not log an error either.
TEST_F(PlaceholderAdsTest, ARewardedAdPaysOnlyAfterItsCountdown) {
    Start();
    for (const bool staysToTheEnd : {false, true}) {
        auto showing = service.ShowPlacement(RewardedHintAdPresenterData{}, {});
        Advance(staysToTheEnd ? 6s : 4s);
        SaveShot(staysToTheEnd ? "rewarded_earned" : "rewarded_waiting");
        EXPECT_FALSE(showing.IsDone());
        TapShown("Close");
        EXPECT_EQ(Await(std::move(showing)), staysToTheEnd);
        Advance(1s);
    }
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
}

}  // namespace
