/*
 * Checks when the colouring scene shows its banner, its interstitial on return to the game, and
 * its start and stop ads. The fixture binds itself as the ad display service, so requests for
 * start and stop ads end up in its own list instead of on a screen, while banners and
 * interstitials are read from the fake platform. The supplied picture has a single fragment, so
 * one tap finishes it.
 */
#include "game/shared/ad_display/ad_display_service.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"
#include "support/colouring_fixture.h"
#include "support/started_ads.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;

namespace {

struct CoreAdsTest : ColouringFixture, IAdDisplayService {
    CoreAdsTest() {
        DI::Bind<IAdDisplayService>(*this);
        Supply(GridPicture({1, 1}, 100, 1));
        OverrideConstant("tutorial_reward_enabled", "0");
    }

    Task<bool> ShowPlacement(IAdPresenterData data, CancellationToken) override {
        // Whatever is not start data is recorded as "stop". The false returned tells the caller
        // that no ad was shown.
        shown.push_back(std::holds_alternative<MatchStartAdPresenterData>(data) ? "start" : "stop");
        co_return false;
    }

    std::vector<std::string> shown;
};

TEST_F(CoreAdsTest, TheBannerComesAfterASecondUnlessThePictureIsFinishedOrItIsPaidOff) {
    const FakeBannerAds& banner = platform.ads.banner;
    auto& ads = StartAds();
    Open();
    EXPECT_FALSE(banner.isShown);
    Advance(0.6s);
    EXPECT_TRUE(banner.isShown);
    EXPECT_EQ(banner.placement, "banner_core");

    ads.HideBannerTemporary();
    // The tap finishes the picture while the banner is hidden. The later request to bring it back
    // is then refused, although its condition returns true.
    TapFragments({0});
    ads.ShowTemporaryHiddenBanner([] { return true; });
    EXPECT_FALSE(banner.isShown);

    GiveTokens("no_banner_ads", 1);
    Open("plain");
    Advance(2s);
    EXPECT_FALSE(banner.isShown);
}

TEST_F(CoreAdsTest, ReturningToTheGameShowsAnInterstitialBehindABlackoutThatThenLifts) {
    OverrideTable("ads", R"({"AdsPlacements": [{"PlacementName": "inter_on_resume_core", "AdsTypesSet": [
        {"AdsTypeID": "resume", "Category": "interstitial", "IsDefault": true, "IsEnabled": true}]}],
        "InterstitialAdsTypes": [{"AdsTypeID": "resume"}]})");
    OverrideConstant("ads_interstitial_global_cooldown", "0");
    platform.ads.interstitial.viewer = FakeFullScreenAds::Viewer::WatchesToTheEnd;
    StartAds();
    Open();
    // Losing and regaining focus stands for a return to the game. The blackout has to be up at
    // once, before any time passes.
    runtime.SetFocused(false);
    runtime.SetFocused(true);
    EXPECT_TRUE(UIFullscreenFade::Instance()->IsShown());
    Advance(2s);
    EXPECT_EQ(platform.ads.interstitial.shows.size(), 1);
    EXPECT_FALSE(UIFullscreenFade::Instance()->IsShown());
}

TEST_F(CoreAdsTest, TheStopAdComesAtTheConfiguredMoment) {
    Open();
    PressBack();
    ASSERT_TRUE(ReachesMainScene());
    // The exchange also empties the list, so the next check starts from nothing.
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre("start", "stop"));

    OverrideConstant("inter_stop_match_before_meta", "0");
    Open();
    PressBack();
    ASSERT_TRUE(ReachesMainScene());
    Open();
    Advance(1s);
    TapFragments({0});
    // With the constant at 0, leaving adds no "stop" between the two "start" entries; the single
    // "stop" comes after the picture is opened again.
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre("start", "start", "stop"));

    Open(PicturePayloads("unlisted", 1));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
