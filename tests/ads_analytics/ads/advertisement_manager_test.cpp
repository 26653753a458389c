/*
 * Tests the advertisement manager and the SDK's holder against a fake SDK. A test sets how the
 * fake loads, shows or is watched, makes requests through the fixture or straight on the manager,
 * and moves time on by hand. It then compares the callbacks' answers with what the fake has
 * recorded. Where a test has several phases, std::exchange empties `results` between them.
 */
#include "ads_analytics/ads/ads_fixture.h"
#include "ads_analytics/ads/ads_sdk_holder.h"
#include "engine/render/screen.h"
#include "frame/storage/app_storage.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Viewer = FakeFullScreenAds::Viewer;

namespace {

using AdsTest = AdsFixture;

// The first round starts with no stored consent and ends with "0". The "yes" stored at its end is
// what the second round must find untouched.
TEST_F(AdsTest, TheServiceStartsWithTheDeviceIdAndLeavesAStoredConsentAlone) {
    for (const char* expected : {"0", "yes"}) {
        const CompletionSource<> started;
        AdsSdkHolder::Instance().Init(started);
        // Init returns before the service has started, so callers have to wait for the task.
        EXPECT_FALSE(started.IsDone());
        Await(started.GetTask());
        EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyGdprAccepted, ""), expected);
        AppStorage::Add(PlayerPrefsKeys::KeyGdprAccepted, "yes");
    }
    EXPECT_EQ(sdk.userId, "test-device");
    EXPECT_TRUE(sdk.hasConsent);
    EXPECT_EQ(AdsSdkHolder::Instance().SdkConfiguration->countryCode, "US");
}

// The manager is created switched off and is then asked for everything. Two answers are expected
// for three requests, because a banner has no result callback.
TEST_F(AdsTest, SwitchedOffItRefusesEverything) {
    auto& ads = Object::Create("Ads").Add<AdvertisementManager>(false);
    ads.StartUp(Tables()->ConfigAdsTypes());
    ads.PrepareBanner();
    ads.PrepareInterstitial();
    ShowInterstitial();
    ShowRewarded();
    ShowBanner();
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(sdk.interstitial.loads, IsEmpty());
    EXPECT_FALSE(sdk.banner.isShown);
    // The height is still told, so a layout that reserves room for the banner gets the same
    // number.
    EXPECT_EQ(ads.GetBannerHeight(), 50);
}

TEST_F(AdsTest, StartUpPicksTheAdUnitsOnceAndTheLabelEveryTime) {
    // The order of this list decides, not that of the player's labels: with "c" and "b" the label
    // is "b", which comes first here.
    OverrideConstant("ads_ecpm_segments", "a,b,c");
    CurrentAppData().SetHighQualityDevice(false);
    CurrentAppData().SetLabels({"c", "b"});
    auto& ads = StartAds();
    EXPECT_EQ(CurrentAppData().AdsLabel(), "b");
    EXPECT_THAT(sdk.rewarded.loads, ElementsAre(AdsSdkHolder::WeakDeviceRewardedAdUnitId));

    // "other" is not in the list. It gives "a", which is both the list's first entry and the label
    // picked just before.
    for (const char* label : {"a", "other"}) {
        CurrentAppData().SetLabels({label});
        // Started again with no ad types, the manager keeps those of the first start, as the
        // interstitial below shows.
        ads.StartUp({});
        EXPECT_EQ(CurrentAppData().AdsLabel(), "a");
    }
    ShowInterstitial();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdsTest, AnInterstitialNeedsItsPlacementAndKeepsTheCooldown) {
    const auto& analytics = RecordAnalytics();
    StartAds();
    // Three ways to be refused: a placement that is not in the table, one whose ad type is not
    // enabled, and one that has no interstitial.
    for (const char* placement : {"unknown", "off", "gift"}) ShowInterstitial(placement);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false, false, false));

    ShowInterstitial();
    EXPECT_TRUE(sdk.isMuted);
    EXPECT_THAT(sdk.interstitial.customData,
                testing::MatchesRegex(R"(\{"transaction_id":".{36}","ads_type_id":"i"\})"));
    // The ad on the screen is used up, so none is ready until it has been closed and another has
    // loaded.
    EXPECT_FALSE(Ads().IsInterstitialAdsReady().Value());
    sdk.interstitial.Close();
    // The new request comes after the finish, so loading the next ad waits for the end of this
    // one.
    EXPECT_THAT(analytics.Texts("ad_action"),
                ElementsAre(HasSubstr("auto_load"), HasSubstr("auto_load"), HasSubstr("ad_start"),
                            HasSubstr("ad_finished"), HasSubstr("ad_request")));

    sdk.interstitial.viewer = Viewer::ClosesEarly;
    // The cooldown ends between 20 and 21 seconds: the first request is refused, and the same one
    // a second later is granted. The third follows at once and passes because it ignores the
    // cooldown. An interstitial that is closed early still answers true, unlike a rewarded ad.
    Advance(20s);
    ShowInterstitial();
    Advance(1s);
    ShowInterstitial();
    ShowInterstitial("break", true);
    EXPECT_THAT(results, ElementsAre(true, false, true, true));

    EXPECT_FALSE(Ads().IsGlobalInterstitialCooldownOver());
    // A negative cooldown is over at once, and the new value counts although the ads have already
    // started.
    OverrideConstant("ads_interstitial_global_cooldown", "-1");
    EXPECT_TRUE(Ads().IsGlobalInterstitialCooldownOver());
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    StartAds();
    // Three endings in a row: watched to the end, closed early, and failed to show. The first
    // alone pays.
    for (const Viewer viewer : {Viewer::WatchesToTheEnd, Viewer::ClosesEarly}) {
        sdk.rewarded.viewer = viewer;
        ShowRewarded();
    }
    sdk.rewarded.showError.emplace();
    ShowRewarded();
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(true, false, false));

    sdk.rewarded.showError.reset();
    sdk.rewarded.viewer = Viewer::WatchesToTheEnd;
    // An unknown step is refused, while the known one is shown in the same placement.
    for (const char* step : {"missing", "step"}) {
        Ads().TryShowRewardedChain("gift", step, AlwaysShowAd, Done(), Tables()->RewardedChainAdsTypes());
    }
    StepFrames();
    EXPECT_THAT(results, ElementsAre(false, true));
    // The chain's own ad type is reported, not the "r" that the placement lists.
    EXPECT_THAT(sdk.rewarded.customData, HasSubstr(R"("ads_type_id":"step")"));
}

// Each kind of ad takes one showing at a time. The second request for a kind is answered false
// straight away and must not replace the callback of the first, which gets its answer later.
TEST_F(AdsTest, ASecondShowingIsRefusedAndTheFirstKeepsItsCallback) {
    StartAds();
    std::vector<std::string> calls;
    const auto note = [&](const char* who) -> AdDoneCallback {
        return [&calls, who](bool result) { calls.push_back(fmt::format("{} {}", who, result)); };
    };
    for (const char* who : {"first", "second"}) {
        Ads().ShowRewardedV2("gift", Tables()->ConfigRewardedAdsTypes().at(0), note(who));
        Ads().ShowInterstitialV2("break", Tables()->ConfigInterstitialAdsTypes().at(0), note(who));
    }
    StepFrames();
    // The rewarded ad stays open until the fake viewer is told to finish, so both refusals come
    // well before its answer.
    sdk.rewarded.WatchToTheEnd();
    EXPECT_THAT(calls, ElementsAre("second false", "second false", "first true", "first true"));
    EXPECT_THAT(sdk.rewarded.shows, ElementsAre("gift"));
}

TEST_F(AdsTest, LoadingGoesOnPastFailuresAndForbiddenNetworks) {
    const auto& analytics = RecordAnalytics();
    sdk.interstitial.loadError = {.code = 204, .message = "no fill"};
    // The rewarded ad comes from the network that "break" does not list, and is accepted all the
    // same.
    sdk.rewarded.network = "shady";
    StartAds();
    EXPECT_TRUE(Ads().IsRewardedAdsReady().Value()) << "forbidden for interstitials only";

    // The first second is kept out of the count, so that only the steady pace of retries is
    // measured.
    Advance(1s);
    sdk.interstitial.loads.clear();
    // Steps of 1 ms are much finer than the pause between retries, so frames do not round it up.
    // 660 / 64 is about 10.3, hence ten loads, give or take one.
    for (int millisecond = 0; millisecond < 660; ++millisecond) runtime.Step(1ms);
    EXPECT_NEAR(sdk.interstitial.loads.size(), 10, 1) << "one in 64 ms";
    EXPECT_THAT(analytics.Texts("custom_error").at(0),
                testing::AllOf(HasSubstr("no_ads_inter"), HasSubstr("no fill")));

    sdk.interstitial.loadError.reset();
    sdk.interstitial.network = "shady";
    // The loads succeed now, but an ad from a network that is not listed does not count as ready.
    // The manager goes on loading, so a change of network is enough to get one.
    Advance(1s);
    EXPECT_FALSE(Ads().IsInterstitialAdsReady().Value());
    sdk.interstitial.network = "";
    StepFrames(3);
    EXPECT_TRUE(Ads().IsInterstitialAdsReady().Value());
}

TEST_F(AdsTest, TheBannerTakesItsSettingsAndTellsItsShareOfTheScreen) {
    Screen::Current().SetSize({1100, 2400});
    sdk.display = {.density = 2.75f, .safeArea = {1100, 2200}, .bottomSafeInset = 60};
    OverrideConstant(std::string(AdsSdkHolder::BannerAdUnitId) + "_bottom_offset", "30");
    std::vector<float> shares;
    const auto watch =
        StartAds().OnBannerVisibilityChanged.Subscribe([&](bool, float share) { shares.push_back(share); });
    // At density 2.75 the safe area is 400 by 800 units. A banner 320 wide leaves 40 on either
    // side, and 800 - 50 for its height - 30 for the offset gives 720.
    EXPECT_EQ(sdk.banner.position, Vec2(40, 720));

    Ads().HideBanner();
    ShowBanner();
    EXPECT_TRUE(sdk.banner.refreshes);
    EXPECT_EQ(sdk.banner.extras["ad_refresh_seconds"], "30");
    Ads().DestroyBanner();
    // The share is the bottom inset plus the banner's height in pixels: (60 + 137.5) / 2400, about
    // 0.082. Destroying the banner tells 0, and hiding it before it was shown tells nothing.
    EXPECT_THAT(shares, ElementsAre(testing::FloatEq((60 + 2.75f * 50) / 2400), 0));

    ShowBanner("still");
    StepFrames();
    EXPECT_FALSE(sdk.banner.refreshes);
    EXPECT_EQ(sdk.banner.loadCount, 2);
    // The colour of "still" cannot be read, so the red of the banner before it stays.
    EXPECT_EQ(sdk.banner.background, Color::Hex(0xFF0000));
    EXPECT_THAT(sdk.banner.customData, HasSubstr(R"("ads_type_id":"s")"));
}

TEST_F(AdsTest, TemporaryHidesNestAndBringBackTheLastRequestUncounted) {
    auto& ads = StartAds();
    const auto yes = [] { return true; };
    ShowBanner();
    ads.HideBannerTemporary();
    ads.HideBannerTemporary();
    // Requested while hidden, this banner is neither shown nor checked yet, but it takes the place
    // of "bar" as the one to bring back.
    ShowBanner("still");
    // Two hides need two shows, so the first of them changes nothing.
    ads.ShowTemporaryHiddenBanner(yes);
    EXPECT_FALSE(sdk.banner.isShown);
    ads.ShowTemporaryHiddenBanner(yes);
    EXPECT_TRUE(sdk.banner.isShown);
    EXPECT_EQ(sdk.banner.placement, "still");
    // The first check is for "bar" and counts. The second is for the return of "still" and does
    // not, so a banner brought back is not counted as a new showing.
    EXPECT_THAT(bannerChecks, ElementsAre(true, false));

    ads.HideBannerTemporary();
    // A plain hide during a temporary one drops the request, so there is nothing left to bring
    // back.
    ads.HideBanner();
    ads.ShowTemporaryHiddenBanner(yes);
    EXPECT_FALSE(sdk.banner.isShown);
}

}  // namespace
