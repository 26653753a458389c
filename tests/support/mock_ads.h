// An ads front whose outcomes the test decides: `DI::Bind<IAdvertisementManager>(mock)`.
#pragma once

#include <gmock/gmock.h>

#include "ads_analytics/ads/advertisement_manager_interface.h"

namespace Testing {

// A mock does nothing by itself: it keeps no state between calls, so preparing an ad does not make
// it ready, and a `Done` callback runs only if the test's action calls it.
struct MockAds : Orvane::IAdvertisementManager {
    using Name = const std::string&;
    using CanShow = const Orvane::CanShowAd&;
    using Done = Orvane::AdDoneCallback;
    using Ready = const Orvane::ObservableVariable<bool>&;

    // gmock has no default for a returned reference, so a test must set one, as with `ReturnRef`,
    // before the code under test asks. The variable must outlive its use.
    MOCK_METHOD(Ready, IsInterstitialAdsReady, (), (const, override));
    MOCK_METHOD(Ready, IsRewardedAdsReady, (), (const, override));
    MOCK_METHOD(Ready, IsBannerAdsReady, (), (const, override));
    MOCK_METHOD(void, StartUp, (const Orvane::AdsConfigs&), (override));

    MOCK_METHOD(void, PrepareInterstitial, (), (override));
    MOCK_METHOD(InterstitialType, TryGetInterstitialType, (Name, CanShow, const InterstitialTypes&, bool),
                (override));
    MOCK_METHOD(void, ShowInterstitialV2, (Name, const InterstitialType&, Done), (override));
    MOCK_METHOD(void, TryShowInterstitial, (Name, CanShow, Done, const InterstitialTypes&, bool), (override));
    // Without an action gmock returns false, so the cooldown counts as still running.
    MOCK_METHOD(bool, IsGlobalInterstitialCooldownOver, (), (const, override));

    MOCK_METHOD(void, PrepareRewarded, (), (override));
    MOCK_METHOD(RewardedType, TryGetRewardedType, (Name, CanShow, const RewardedTypes&), (override));
    MOCK_METHOD(void, ShowRewardedV2, (Name, const RewardedType&, Done), (override));
    MOCK_METHOD(void, TryShowRewarded, (Name, CanShow, Done, const RewardedTypes&), (override));
    // `Done` is argument 3 here, counted from zero, because of the second name; in the other show
    // methods it is argument 2. This matters for `InvokeArgument`.
    MOCK_METHOD(void, TryShowRewardedChain, (Name, Name, CanShow, Done, const RewardedChainTypes&),
                (override));

    MOCK_METHOD(void, PrepareBanner, (), (override));
    MOCK_METHOD(void, TryShowBanner, (const Orvane::ShowBannerParams&, bool), (override));
    MOCK_METHOD(void, HideBanner, (), (override));
    MOCK_METHOD(void, DestroyBanner, (), (override));
    // The height is 0 unless the test sets another.
    MOCK_METHOD(int, GetBannerHeight, (), (const, override));
    MOCK_METHOD(void, HideBannerTemporary, (), (override));
    MOCK_METHOD(void, ShowTemporaryHiddenBanner, (const std::function<bool()>&), (override));
};

}  // namespace Testing
