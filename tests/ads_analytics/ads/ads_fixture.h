// A small ads table, and the requests that the game makes of the manager.
#pragma once

#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/started_ads.h"

namespace Testing {

// Fills the tables before a test's body runs, but leaves starting the ads to the test. The Show
// helpers make requests with conditions that always agree, so a refusal comes from the manager
// itself.
struct AdsFixture : FrameFixture {
    AdsFixture() {
        LoadEmptyTables();
        // "off" shares its ad type with "break" but lacks IsEnabled, "still" has no refresh
        // interval and an unreadable colour, and "step" belongs to no placement, being there for
        // chains. "break" alone lists networks, which is why a network can be refused for
        // interstitials and accepted for rewarded ads.
        OverrideTable("ads", R"({
          "AdsPlacements": [
            {"PlacementName": "bar", "AdsTypesSet": [{"AdsTypeID": "b", "Category": "banner", "IsEnabled": true}]},
            {"PlacementName": "still", "AdsTypesSet": [{"AdsTypeID": "s", "Category": "banner", "IsEnabled": true}]},
            {"PlacementName": "break", "AdsTypesSet": [
              {"AdsTypeID": "i", "Category": "interstitial", "IsEnabled": true, "Networks": ["", "shady"]}]},
            {"PlacementName": "off", "AdsTypesSet": [{"AdsTypeID": "i", "Category": "interstitial"}]},
            {"PlacementName": "gift", "AdsTypesSet": [{"AdsTypeID": "r", "Category": "rewarded", "IsEnabled": true}]}],
          "BannerAdsTypes": [{"AdsTypeID": "b", "BackgroundColour": "#ff0000", "AutoRefreshInterval": 30},
                             {"AdsTypeID": "s", "BackgroundColour": "bad"}],
          "InterstitialAdsTypes": [{"AdsTypeID": "i", "IsMuted": true}],
          "RewardedAdsTypes": [{"AdsTypeID": "r"}],
          "RewardedChainAdsTypes": [{"AdsTypeID": "step"}]})");
        // Tests of weak devices switch this off before they start the ads, as the ad units are
        // picked then.
        Orvane::CurrentAppData().SetHighQualityDevice(true);
    }

    static auto Tables() { return Orvane::GameConfigsAccessor::Instance(); }
    static Orvane::IAdvertisementManager& Ads() { return *Orvane::DI::Get<Orvane::IAdvertisementManager>(); }

    // Answers are appended as they arrive, so `results` shows the order of callbacks and not that
    // of requests.
    Orvane::AdDoneCallback Done() {
        return [this](bool result) { results.push_back(result); };
    }

    void ShowInterstitial(const std::string& placement = "break", bool ignoresCooldown = false) {
        Ads().TryShowInterstitial(placement, Orvane::AlwaysShowAd, Done(),
                                  Tables()->ConfigInterstitialAdsTypes(), ignoresCooldown);
        // Gives the request time to be answered, so that `results` can be checked as soon as the
        // helper returns.
        StepFrames(3);
    }

    void ShowRewarded() {
        Ads().TryShowRewarded("gift", Orvane::AlwaysShowAd, Done(), Tables()->ConfigRewardedAdsTypes());
        StepFrames(3);
    }

    // Steps no frames, and has no result callback: a test looks at the fake banner or at
    // bannerChecks instead.
    void ShowBanner(const std::string& placement = "bar") {
        const auto canShow = [this](const std::string&, bool counts) {
            // Notes whether the manager asks for a showing that counts or merely brings a banner
            // back.
            bannerChecks.push_back(counts);
            return true;
        };
        Ads().TryShowBanner({placement, canShow, Tables()->ConfigBannerAdsTypes()}, true);
    }

    FakeAds& sdk = platform.ads;
    std::vector<bool> results;
    std::vector<bool> bannerChecks;
};

}  // namespace Testing
