/*
 * Decides whether an interstitial may be shown and handles the end of a showing. The caller gets
 * its answer when the ad appears or fails to appear, not when it closes, and the moment of
 * appearing also starts the cool-down. A failed showing loads the next ad, as does a closed one if
 * no other ad is loaded by then.
 */
#include "ads_analytics/ads/ads_interstitial.h"

#include "config_game/config_ads_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/analytics/analytics_values.h"
#include "frame/time/time_data.h"

namespace Orvane {
namespace {

constexpr int cDefaultCooldownSeconds = 20;

}  // namespace

AdsInterstitial::AdsInterstitial(const std::string& adsId, const AdsConfigs& adsConfigs,
                                 bool sendAdsDataToServer)
    : AdsFullScreen({.ads = Platform::Get<Platform::IAdsSdk>().Interstitial(),
                     .unitName = "AdsInterstitial",
                     .shortName = "inter",
                     .actionType = "interstitial",
                     .impressionFormat = "inter"},
                    adsId, adsConfigs),
      _adsLoaderInterstitial(adsId, adsConfigs, sendAdsDataToServer),
      _adsViewerInterstitial(adsId) {
    // Done in the body because the base is constructed before these two members exist.
    Attach(_adsLoaderInterstitial, _adsViewerInterstitial);
}

ConfigPtr<AdsInterstitial::Type> AdsInterstitial::CanShow(const std::string& placementName,
                                                          const CanShowAd& canShow,
                                                          const ConfigList<Type>& interstitialAdsTypes,
                                                          bool ignoreGlobalTimeout) const {
    const auto* placement = FindReadyPlacement(placementName);
    // ignoreGlobalTimeout waives only the cool-down; a ready placement and the consent of canShow
    // are still needed.
    if (!placement || !(ignoreGlobalTimeout || IsGlobalCooldownOver()) || !canShow(placementName))
        return nullptr;
    return FindAdsType(interstitialAdsTypes, placement->adstypeid());
}

bool AdsInterstitial::IsGlobalCooldownOver() const {
    const int cooldown =
        GameConfigsAccessor::GetIntConstant("ads_interstitial_global_cooldown", cDefaultCooldownSeconds);
    // Before the first showing the stored time is zero, so the elapsed time is the whole Unix time
    // and the cool-down counts as over.
    const std::uint32_t elapsed = TimeData::ServerUnixTimeNow() - _interstitialLastShowTime;
    // The limit itself still blocks: with 20 seconds, a showing at 100 refuses 120 and allows 121.
    // A plain comparison would turn a negative setting into a huge unsigned number.
    return std::cmp_greater(elapsed, cooldown);
}

void AdsInterstitial::OnDisplayed() {
    _interstitialLastShowTime = TimeData::ServerUnixTimeNow();
    Complete(true);
}

void AdsInterstitial::OnShowFailed() {
    // The caller hears of the failure first; Complete contains a failing callback, so the reload
    // still follows.
    Complete(false);
    Reload();
}

void AdsInterstitial::OnHidden() {
    if (_isAdsLoaded) return;
    SendAdAction(BAAdAction::ad_finished);
    Reload();
}

}  // namespace Orvane
