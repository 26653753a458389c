#include "game/shared/ad_display/ad_display_service.h"
#include "support/colouring_fixture.h"
#include "support/mock_ads.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;

namespace {

struct CoreAdsTest : ColouringFixture, IAdDisplayService {
    CoreAdsTest() {
        ON_CALL(ads, IsBannerAdsReady).WillByDefault(testing::ReturnRef(isReady));
        ON_CALL(ads, IsInterstitialAdsReady).WillByDefault(testing::ReturnRef(isReady));
        ON_CALL(ads, IsRewardedAdsReady).WillByDefault(testing::ReturnRef(isReady));
        DI::Bind<IAdvertisementManager>(ads);
        DI::Bind<IAdDisplayService>(*this);
        Supply(GridPicture({1, 1}, 100, 1));
        OverrideConstant("tutorial_reward_enabled", "0");
    }

    Task<bool> ShowPlacement(IAdPresenterData data, CancellationToken) override {
        shown.push_back(std::holds_alternative<MatchStartAdPresenterData>(data) ? "start" : "stop");
        co_return false;
    }

    ObservableVariable<bool> isReady;
    testing::NiceMock<MockAds> ads;
    std::vector<std::string> shown;
};

TEST_F(CoreAdsTest, TheBannerComesASecondAfterItIsReadyUnlessPaidOff) {
    ShowBannerParams request;
    ON_CALL(ads, TryShowBanner).WillByDefault(testing::SaveArg<0>(&request));
    Open();
    isReady.SetValue(true);
    Advance(0.9s);
    EXPECT_EQ(request.PlacementName, "");
    Advance(0.2s);
    ASSERT_EQ(request.PlacementName, "banner_core");
    EXPECT_TRUE(request.FnCanShow("banner_core", true));
    TapFragments({0});
    EXPECT_FALSE(request.FnCanShow("banner_core", true));

    GiveTokens("no_banner_ads", 1);
    EXPECT_CALL(ads, TryShowBanner).Times(0);
    Open("plain");
    Advance(2s);
}

TEST_F(CoreAdsTest, TheStopAdComesAtTheConfiguredMoment) {
    Open();
    PressBack();
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre("start", "stop"));

    OverrideConstant("inter_stop_match_before_meta", "0");
    Open();
    PressBack();
    ASSERT_TRUE(ReachesMainScene());
    Open();
    Advance(1s);
    TapFragments({0});
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre("start", "start", "stop"));

    Open(PicturePayloads("unlisted", 1));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
