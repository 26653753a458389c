/*
 * Requests the banner at once if one is ready, or else waits for the manager to report one. Both
 * ways end in RequestBanner, which hands the manager a test along with the placement. Hiding also
 * ends the wait, or a late banner would still appear.
 */
#include "game/critterhunt/ads/banner_service.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"

namespace Tindra {

using namespace Orvane;

namespace {

constexpr const char* cPlacement = "banner_core_hog";

}  // namespace

void BannerService::ShowBanner() {
    if (!_adsManager.HasValue()) return;
    if (_adsManager->IsBannerAdsReady().Value()) return RequestBanner();
    _bannerReady = _adsManager->IsBannerAdsReady().Changed.Subscribe([this](bool isReady) {
        if (isReady) RequestBanner();
    });
}

void BannerService::HideBanner() {
    _bannerReady.Reset();
    if (_adsManager.HasValue()) _adsManager->HideBanner();
}

void BannerService::RequestBanner() const {
    // The level index is copied, so the test judges the level of the request even if the index
    // changes later.
    const auto canShow = [levelIndex = _currentLevelIndex](const std::string& placement, bool increaseCount) {
        IProfilesManager* profiles = DI::Get<IProfilesManager>();
        return profiles && !profiles->GetNoBannerAds() && levelIndex > 0 &&
               profiles->CanShowAds(placement, increaseCount);
    };
    _adsManager->TryShowBanner({cPlacement, canShow, GameConfigsAccessor::Instance()->ConfigBannerAdsTypes()},
                               true);
}

}  // namespace Tindra
