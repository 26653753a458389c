// The banner at the bottom of the screen, and the share of the screen that it takes.
#pragma once

#include "ads_analytics/ads/ads_loaders.h"
#include "ads_analytics/ads/ads_unit.h"
#include "ads_analytics/ads/ads_viewers.h"

namespace Orvane {

class AdsBanner final : public AdsUnit {
public:
    AdsBanner(const std::string& adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer);

    // In points.
    static int GetBannerHeight();
    // Of the screen's height, from 0 to 1, with the unsafe strip below the banner.
    static float GetBannerScreenPercentage(int bannerHeight, int offset = 0);

    void Prepare();
    bool TryShow(const ShowBannerParams& showParams, bool increaseCountOnCheck);
    void HideBanner() { Remove(&Platform::IBannerAds::Hide); }
    void DestroyBanner() { Remove(&Platform::IBannerAds::Destroy); }

    Engine::Event<bool, float> OnBannerVisibilityChanged;

private:
    AdsCore& Loader() override { return _adsLoaderBanner; }

    void Configure(const MSConfigGame::BannerAdsType& bannerType);
    void Remove(void (Platform::IBannerAds::*remove)());
    void AnnounceShown();
    void OnLoaded();
    void OnRevenuePaid(const ImpressionRecord& record);

    Platform::IBannerAds& _banner;
    AdsLoaderBanner _adsLoaderBanner;
    AdsViewerBanner _adsViewerBanner;
    bool _wasEverShown = false;
    bool _isBannerShown = false;
};

}  // namespace Orvane
