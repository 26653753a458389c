/*
 * Shows the banner shortly after it becomes ready, and starts the interstitial on return.
 * Readiness flows from the manager through OnBannerAdsReadyOnChanged into a delayed task held in
 * `_bannerDelay`, so that stopping this task calls the banner off.
 */
#include "game/library/scene/meta_ads.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "game/shared/ad_display/ad_blackout.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr const char* cBannerPlacement = "banner_meta";
constexpr const char* cResumePlacement = "inter_on_resume_meta";
constexpr Seconds cBannerDelay = 1s;

bool CanShowBanner(const std::string& placement, bool increaseCount) {
    auto* profiles = DI::TryGet<IProfilesManager>();
    return profiles && profiles->CanShowAds(placement, increaseCount);
}

}  // namespace

void MetaAds::Setup() {
    auto* ads = DI::TryGet<IAdvertisementManager>();
    if (!ads) return;
    // The subscription reports changes, so a banner that is ready already has to be handled here.
    // Subscribing comes before PrepareBanner so that a change it causes isn't missed.
    OnBannerAdsReadyOnChanged(ads->IsBannerAdsReady().Value());
    _bannerReady = ads->IsBannerAdsReady().Changed.Subscribe(
        [this](bool isReady) { OnBannerAdsReadyOnChanged(isReady); });
    ads->PrepareBanner();
    ads->PrepareInterstitial();
}

void MetaAds::ShowOnResumeInterstitial() {
    ShowResumeInterstitial(cResumePlacement, true, _tasks);
}

void MetaAds::HideBanner() {
    // Clearing comes first, so no waiting task can show the banner again after it is hidden.
    Clear();
    if (auto* ads = DI::TryGet<IAdvertisementManager>()) ads->HideBanner();
}

void MetaAds::Clear() {
    _bannerReady.Reset();
    CancelShowingBanner();
}

void MetaAds::OnBannerAdsReadyOnChanged(bool isReady) {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    if (!isReady || !profiles || profiles->GetNoBannerAds()) return;
    // A new ready signal restarts the wait: signals at 0 s and 0.4 s lead to one attempt at 1.4 s.
    CancelShowingBanner();
    _bannerDelay = ShowBannerWithDelay();
}

Task<> MetaAds::ShowBannerWithDelay() {
    co_await Delay(cBannerDelay);
    DI::Get<IAdvertisementManager>()->TryShowBanner(
        {cBannerPlacement, CanShowBanner, GameConfigsAccessor::Instance()->ConfigBannerAdsTypes()}, true);
}

}  // namespace Tindra
