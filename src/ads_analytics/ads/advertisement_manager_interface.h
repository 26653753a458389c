// The game's one front for banners, interstitials and rewarded ads, each asked for by its placement's name.
#pragma once

#include <functional>
#include <string>

#include "data/configs/config_types.h"
#include "frame/utils/observable_variable.h"

namespace Orvane {

// By placement name.
using AdsConfigs = ConfigMap<MSConfigGame::AdsType>;
using CanShowAd = std::function<bool(const std::string& placementName)>;
// Called once: for an interstitial when it appears, for a rewarded ad when it closes, with whether the reward
// was earned; with false when nothing is shown. It may be empty. It can outlive a scene, so Guard it.
using AdDoneCallback = std::function<void(bool)>;

inline bool AlwaysShowAd(const std::string& /*placementName*/) {
    return true;
}

struct ShowBannerParams {
    std::string PlacementName;
    std::function<bool(const std::string& placementName, bool increaseCountOnCheck)> FnCanShow;
    ConfigList<MSConfigGame::BannerAdsType> BannerAdsTypes;
};

// Before StartUp, and with ads switched off, every request is refused.
class IAdvertisementManager {
public:
    using InterstitialType = ConfigPtr<MSConfigGame::InterstitialAdsType>;
    using RewardedType = ConfigPtr<MSConfigGame::RewardedAdsType>;
    using InterstitialTypes = ConfigList<MSConfigGame::InterstitialAdsType>;
    using RewardedTypes = ConfigList<MSConfigGame::RewardedAdsType>;
    using RewardedChainTypes = ConfigList<MSConfigGame::RewardedChainAdsType>;

    virtual ~IAdvertisementManager() = default;

    // Refreshed once a frame. Nothing is loaded until its format is prepared.
    virtual const ObservableVariable<bool>& IsInterstitialAdsReady() const = 0;
    virtual const ObservableVariable<bool>& IsRewardedAdsReady() const = 0;
    virtual const ObservableVariable<bool>& IsBannerAdsReady() const = 0;

    // The first call's placements hold for the whole run; a later call only renews the ads label.
    virtual void StartUp(const AdsConfigs& adsConfig) = 0;

    // A TryGet checks, and gives null for a refusal; a V2 shows what that gave; a TryShow does both.
    virtual void PrepareInterstitial() = 0;
    virtual InterstitialType TryGetInterstitialType(const std::string& placementName,
                                                    const CanShowAd& fnCanShow,
                                                    const InterstitialTypes& interstitialAdsTypes,
                                                    bool ignoreGlobalTimeout) = 0;
    virtual void ShowInterstitialV2(const std::string& placementName, const InterstitialType& interType,
                                    AdDoneCallback doneCallback) = 0;
    virtual void TryShowInterstitial(const std::string& placementName, const CanShowAd& fnCanShow,
                                     AdDoneCallback doneCallback,
                                     const InterstitialTypes& interstitialAdsTypes,
                                     bool ignoreGlobalTimeout) = 0;
    virtual bool IsGlobalInterstitialCooldownOver() const = 0;

    virtual void PrepareRewarded() = 0;
    virtual RewardedType TryGetRewardedType(const std::string& placementName, const CanShowAd& fnCanShow,
                                            const RewardedTypes& rewardedAdsTypes) = 0;
    virtual void ShowRewardedV2(const std::string& placementName, const RewardedType& rewardedType,
                                AdDoneCallback doneCallback) = 0;
    virtual void TryShowRewarded(const std::string& placementName, const CanShowAd& fnCanShow,
                                 AdDoneCallback doneCallback, const RewardedTypes& rewardedAdsTypes) = 0;
    virtual void TryShowRewardedChain(const std::string& placementName, const std::string& adsTypeID,
                                      const CanShowAd& fnCanShow, AdDoneCallback doneCallback,
                                      const RewardedChainTypes& rewardedChainAdsTypes) = 0;

    virtual void PrepareBanner() = 0;
    // The request is kept until the banner is hidden or destroyed, and its predicate may be asked again.
    virtual void TryShowBanner(const ShowBannerParams& showBannerParams, bool increaseCountOnCheck) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // In points.
    virtual int GetBannerHeight() const = 0;

    // These two nest, around a moment in which no banner may show.
    virtual void HideBannerTemporary() = 0;
    virtual void ShowTemporaryHiddenBanner(const std::function<bool()>& fnCanShow) = 0;

    // Whether it is shown, and the share of the screen's height that it covers.
    Engine::Event<bool, float> OnBannerVisibilityChanged;
};

}  // namespace Orvane
