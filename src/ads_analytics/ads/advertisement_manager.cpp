/*
 * Gives the game one entry point to interstitials, rewarded ads and banners. StartUp creates the
 * three units together if ads are enabled; until then requests to show are refused and
 * preparations do nothing. OnUpdate publishes which formats are ready and drives the reporting of
 * stored impressions. For full-screen ads a type is first chosen and then shown, and a refusal
 * reaches the caller as a false result. For banners it also remembers the last request, so that a
 * temporary hiding can be undone.
 */
#include "ads_analytics/ads/advertisement_manager.h"

#include "ads_analytics/ads/ads_banner.h"
#include "ads_analytics/ads/ads_interstitial.h"
#include "ads_analytics/ads/ads_rewarded.h"
#include "ads_analytics/ads/ads_sdk_holder.h"
#include "config_game/config_ads_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/scene/object.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/utils/split.h"

namespace Orvane {
namespace {

using Engine::CallOnce;

struct AdUnitIds {
    const char* interstitial;
    const char* rewarded;
    const char* banner;
};

AdUnitIds ChooseAdUnitIds() {
    using Holder = AdsSdkHolder;
    // The alternative set is on by default, but only devices not rated high quality get it; a
    // setting below 1 turns it off for them too.
    const bool hasAlternative = GameConfigsAccessor::GetIntConstant("ads_use_alternative_waterfall", 1) >= 1;
    if (hasAlternative && !CurrentAppData().IsHighQualityDevice()) {
        return {Holder::WeakDeviceInterstitialAdUnitId, Holder::WeakDeviceRewardedAdUnitId,
                Holder::WeakDeviceBannerAdUnitId};
    }
    return {Holder::InterstitialAdUnitId, Holder::RewardedAdUnitId, Holder::BannerAdUnitId};
}

void UpdateAdsLabel() {
    IAppData& appData = CurrentAppData();
    const std::string segments = GameConfigsAccessor::GetStringConstant("ads_ecpm_segments");
    // The configured order decides, not the order of the labels: with "a,b,c" and a player
    // labelled c and b, the result is b. Without a match the earlier label stays.
    for (const std::string& segment : Split(segments, ',')) {
        if (std::ranges::count(appData.Labels(), segment) > 0) return appData.SetAdsLabel(segment);
    }
}

}  // namespace

// The units are created and destroyed together, so a single null check on _units covers all three.
struct AdvertisementManager::Units {
    AdsInterstitial interstitial;
    AdsRewarded rewarded;
    AdsBanner banner;
};

AdvertisementManager::AdvertisementManager(bool isEnabledAds) : _isEnabledAds(isEnabledAds) {}

// Defined here, where Units is a complete type, because destroying _units needs its definition.
AdvertisementManager::~AdvertisementManager() = default;

void AdvertisementManager::OnCreate() {
    DI::Bind<IAdvertisementManager>(*this);
    GetObject().KeepAcrossScenes();
}

void AdvertisementManager::OnUpdate() {
    if (!_units) return;
    // Readiness is polled from the units on each update, so a change shows up here at the next
    // update after the event.
    _isInterstitialAdsReady.SetValue(_units->interstitial.IsAdsLoaded());
    _isRewardedAdsReady.SetValue(_units->rewarded.IsAdsLoaded());
    _isBannerAdsReady.SetValue(_units->banner.IsAdsLoaded());

    // The backend takes one report at a time.
    if (_units->interstitial.ProcessImpressions() || _units->banner.ProcessImpressions()) return;
    _units->rewarded.ProcessImpressions();
}

void AdvertisementManager::OnDestroy() {
    DI::Unbind<IAdvertisementManager>(*this);
    AdsSdkHolder::Instance().OnDestroy();
    _lastBannerShowParams.reset();
    // From here on every entry point takes its path for missing units again.
    _units.reset();
}

void AdvertisementManager::StartUp(const AdsConfigs& adsConfig) {
    if (!_isEnabledAds) return;
    // A repeated call keeps the units and the configuration they were built with, and only
    // refreshes the label.
    if (!_units) CreateUnits(adsConfig);
    UpdateAdsLabel();
}

void AdvertisementManager::CreateUnits(const AdsConfigs& adsConfig) {
    // Sending is off unless the configuration turns it on with a value above zero.
    const bool sendsData = GameConfigsAccessor::GetIntConstant("ads_send_data_to_server", 0) > 0;
    const AdUnitIds ids = ChooseAdUnitIds();
    _units.reset(new Units{.interstitial = {ids.interstitial, adsConfig, sendsData},
                           .rewarded = {ids.rewarded, adsConfig, sendsData},
                           .banner = {ids.banner, adsConfig, sendsData}});
    // Passes the banner's event on, so listeners can subscribe to the manager without knowing when
    // the units are created.
    Keep(_units->banner.OnBannerVisibilityChanged.Subscribe(
        [this](bool isShown, float share) { OnBannerVisibilityChanged.Raise(isShown, share); }));
}

void AdvertisementManager::PrepareInterstitial() {
    if (_units) _units->interstitial.Prepare();
}

auto AdvertisementManager::TryGetInterstitialType(const std::string& placementName,
                                                  const CanShowAd& fnCanShow,
                                                  const InterstitialTypes& interstitialAdsTypes,
                                                  bool ignoreGlobalTimeout) -> InterstitialType {
    if (!_units) return nullptr;
    return _units->interstitial.CanShow(placementName, fnCanShow, interstitialAdsTypes, ignoreGlobalTimeout);
}

void AdvertisementManager::ShowInterstitialV2(const std::string& placementName,
                                              const InterstitialType& interType,
                                              AdDoneCallback doneCallback) {
    // A null type is how a refusal arrives from TryGetInterstitialType. The callback is still
    // answered, so no caller is left waiting.
    if (!_units || !interType) return CallOnce(doneCallback, false);
    _units->interstitial.Show(placementName, *interType, std::move(doneCallback));
}

void AdvertisementManager::TryShowInterstitial(const std::string& placementName, const CanShowAd& fnCanShow,
                                               AdDoneCallback doneCallback,
                                               const InterstitialTypes& interstitialAdsTypes,
                                               bool ignoreGlobalTimeout) {
    // fnCanShow is consulted here, before the showing starts, so anything it counts is counted
    // even if the ad then fails to appear.
    const auto type =
        TryGetInterstitialType(placementName, fnCanShow, interstitialAdsTypes, ignoreGlobalTimeout);
    ShowInterstitialV2(placementName, type, std::move(doneCallback));
}

bool AdvertisementManager::IsGlobalInterstitialCooldownOver() const {
    // Without units the answer is false, as if the cool-down were still running.
    return _units && _units->interstitial.IsGlobalCooldownOver();
}

void AdvertisementManager::PrepareRewarded() {
    if (_units) _units->rewarded.Prepare();
}

auto AdvertisementManager::TryGetRewardedType(const std::string& placementName, const CanShowAd& fnCanShow,
                                              const RewardedTypes& rewardedAdsTypes) -> RewardedType {
    return _units ? _units->rewarded.CanShow(placementName, fnCanShow, rewardedAdsTypes) : nullptr;
}

void AdvertisementManager::ShowRewardedV2(const std::string& placementName, const RewardedType& rewardedType,
                                          AdDoneCallback doneCallback) {
    if (!_units || !rewardedType) return CallOnce(doneCallback, false);
    _units->rewarded.Show(placementName, *rewardedType, std::move(doneCallback));
}

void AdvertisementManager::TryShowRewarded(const std::string& placementName, const CanShowAd& fnCanShow,
                                           AdDoneCallback doneCallback,
                                           const RewardedTypes& rewardedAdsTypes) {
    // Works in the same two steps as for interstitials, but without a cool-down.
    const auto type = TryGetRewardedType(placementName, fnCanShow, rewardedAdsTypes);
    ShowRewardedV2(placementName, type, std::move(doneCallback));
}

void AdvertisementManager::TryShowRewardedChain(const std::string& placementName,
                                                const std::string& adsTypeID, const CanShowAd& fnCanShow,
                                                AdDoneCallback doneCallback,
                                                const RewardedChainTypes& rewardedChainAdsTypes) {
    // A chain step is looked up by the given id, and a missing unit and a refused step both end in
    // the same false answer.
    const auto step =
        _units ? _units->rewarded.CanShow(placementName, adsTypeID, fnCanShow, rewardedChainAdsTypes)
               : nullptr;
    if (!step) return CallOnce(doneCallback, false);
    _units->rewarded.Show(placementName, *step, std::move(doneCallback));
}

void AdvertisementManager::PrepareBanner() {
    if (_units) _units->banner.Prepare();
}

void AdvertisementManager::TryShowBanner(const ShowBannerParams& showBannerParams,
                                         bool increaseCountOnCheck) {
    if (!_units) return;
    // While banners are restricted the request is only remembered, and TryShow is not called, so
    // nothing is counted. Otherwise it is remembered only if the banner accepts it.
    if (_isBannerShowRestricted || _units->banner.TryShow(showBannerParams, increaseCountOnCheck)) {
        _lastBannerShowParams = showBannerParams;
    }
}

void AdvertisementManager::HideBanner() {
    if (_units) _units->banner.HideBanner();
    // Forgetting the request means that the end of a temporary hiding will not bring this banner
    // back.
    _lastBannerShowParams.reset();
}

void AdvertisementManager::DestroyBanner() {
    if (_units) _units->banner.DestroyBanner();
    _lastBannerShowParams.reset();
}

int AdvertisementManager::GetBannerHeight() const {
    return AdsBanner::GetBannerHeight();
}

void AdvertisementManager::HideBannerTemporary() {
    // Hidings may overlap, so they are counted. Unlike HideBanner, this keeps the last request for
    // ShowTemporaryHiddenBanner to repeat.
    ++_hideBannerRequestsCount;
    if (_units) _units->banner.HideBanner();
    _isBannerShowRestricted = true;
}

void AdvertisementManager::ShowTemporaryHiddenBanner(const std::function<bool()>& fnCanShow) {
    --_hideBannerRequestsCount;
    // After two hidings the first call brings the count to 1 and returns here, and the second
    // brings it to 0 and goes on. fnCanShow is asked each time, and its refusal leaves the
    // restriction in place.
    if (!fnCanShow() || _hideBannerRequestsCount >= 1) return;
    // Must be lifted before TryShowBanner, which would otherwise only remember the request again.
    _isBannerShowRestricted = false;
    // Works on a copy because TryShowBanner writes to the field itself. Passing false keeps the
    // return of the banner from being counted as a new showing.
    if (const auto last = _lastBannerShowParams) TryShowBanner(*last, false);
}

}  // namespace Orvane
