// Interstitials, with the cool-down that all their placements share.
#pragma once

#include "ads_analytics/ads/ads_full_screen.h"

namespace Orvane {

class AdsInterstitial final : public AdsFullScreen {
public:
    using Type = MSConfigGame::InterstitialAdsType;

    AdsInterstitial(const std::string& adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer);

    // Null for a refusal. `canShow` may count, so it is asked only when nothing else stands in the way.
    ConfigPtr<Type> CanShow(const std::string& placementName, const CanShowAd& canShow,
                            const ConfigList<Type>& interstitialAdsTypes, bool ignoreGlobalTimeout) const;
    bool IsGlobalCooldownOver() const;

private:
    void OnDisplayed() override;
    void OnShowFailed() override;
    void OnHidden() override;

    AdsLoaderInterstitial _adsLoaderInterstitial;
    AdsViewerInterstitial _adsViewerInterstitial;
    std::uint32_t _interstitialLastShowTime = 0;
};

}  // namespace Orvane
