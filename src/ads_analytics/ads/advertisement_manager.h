// Owns the three ad units for the whole run, and binds itself as `IAdvertisementManager`.
#pragma once

#include <memory>
#include <optional>

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/scene/component.h"

namespace Orvane {

// As a component it is driven by the engine through the private hooks, and as
// `IAdvertisementManager` it serves the game; both sides meet in `_units` and the banner fields
// below.
class AdvertisementManager final : public Engine::Component, public IAdvertisementManager {
public:
    explicit AdvertisementManager(bool isEnabledAds = true);
    // Defined out of line because `_units` points to a type that is incomplete here: deleting a
    // `Units` needs its full definition, so a destructor defaulted in this header would not
    // compile.
    ~AdvertisementManager() override;

    // The three getters hand out references to members, so a caller may hold one no longer than
    // this manager lives.
    const ObservableVariable<bool>& IsInterstitialAdsReady() const override {
        return _isInterstitialAdsReady;
    }
    const ObservableVariable<bool>& IsRewardedAdsReady() const override { return _isRewardedAdsReady; }
    const ObservableVariable<bool>& IsBannerAdsReady() const override { return _isBannerAdsReady; }

    void StartUp(const AdsConfigs& adsConfig) override;

    void PrepareInterstitial() override;
    InterstitialType TryGetInterstitialType(const std::string& placementName, const CanShowAd& fnCanShow,
                                            const InterstitialTypes& interstitialAdsTypes,
                                            bool ignoreGlobalTimeout) override;
    void ShowInterstitialV2(const std::string& placementName, const InterstitialType& interType,
                            AdDoneCallback doneCallback) override;
    void TryShowInterstitial(const std::string& placementName, const CanShowAd& fnCanShow,
                             AdDoneCallback doneCallback, const InterstitialTypes& interstitialAdsTypes,
                             bool ignoreGlobalTimeout) override;
    bool IsGlobalInterstitialCooldownOver() const override;

    void PrepareRewarded() override;
    RewardedType TryGetRewardedType(const std::string& placementName, const CanShowAd& fnCanShow,
                                    const RewardedTypes& rewardedAdsTypes) override;
    void ShowRewardedV2(const std::string& placementName, const RewardedType& rewardedType,
                        AdDoneCallback doneCallback) override;
    void TryShowRewarded(const std::string& placementName, const CanShowAd& fnCanShow,
                         AdDoneCallback doneCallback, const RewardedTypes& rewardedAdsTypes) override;
    void TryShowRewardedChain(const std::string& placementName, const std::string& adsTypeID,
                              const CanShowAd& fnCanShow, AdDoneCallback doneCallback,
                              const RewardedChainTypes& rewardedChainAdsTypes) override;

    void PrepareBanner() override;
    void TryShowBanner(const ShowBannerParams& showBannerParams, bool increaseCountOnCheck) override;
    void HideBanner() override;
    void DestroyBanner() override;
    int GetBannerHeight() const override;
    void HideBannerTemporary() override;
    void ShowTemporaryHiddenBanner(const std::function<bool()>& fnCanShow) override;

private:
    // Only declared here, which keeps the ad unit types out of the files that include this header.
    struct Units;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void CreateUnits(const AdsConfigs& adsConfig);

    bool _isEnabledAds;
    std::unique_ptr<Units> _units;  // null until started, and so for ever with ads off
    // Holds its own copy of the request, predicate included, so whatever the predicate captures by
    // reference must live until the request is dropped. Empty means that no banner is asked for.
    std::optional<ShowBannerParams> _lastBannerShowParams;
    // A count and not a flag, because temporary hides nest: after two `HideBannerTemporary` calls,
    // one `ShowTemporaryHiddenBanner` still leaves one hide open.
    int _hideBannerRequestsCount = 0;
    bool _isBannerShowRestricted = false;
    ObservableVariable<bool> _isInterstitialAdsReady;
    ObservableVariable<bool> _isRewardedAdsReady;
    ObservableVariable<bool> _isBannerAdsReady;
};

}  // namespace Orvane
