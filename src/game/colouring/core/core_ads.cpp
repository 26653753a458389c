/*
 * Shows the scene's banner a second after one is ready and passes on the request for the resume
 * interstitial. SetupAds stores the progress, watches the readiness and asks for the formats to
 * load; each report of readiness starts a delayed task, which Clear can cancel.
 */
#include "game/colouring/core/core_ads.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "game/shared/ad_display/ad_blackout.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr const char* cBannerPlacement = "banner_core";
constexpr const char* cResumePlacement = "inter_on_resume_core";
constexpr Seconds cBannerDelay = 1s;

}  // namespace

void CoreAds::SetupAds(MatchProgressPtr progress) {
    auto* ads = DI::TryGet<IAdvertisementManager>();
    if (!ads) return;
    _progress = std::move(progress);

    // The subscription reports only later changes, so the present state is handled by hand. The
    // progress must be set already, or this would return without a banner.
    OnBannerReadyChanged(ads->IsBannerAdsReady().Value());
    _bannerReady =
        ads->IsBannerAdsReady().Changed.Subscribe([this](bool isReady) { OnBannerReadyChanged(isReady); });
    // Asked for after subscribing, so that a banner that loads quickly isn't missed.
    ads->PrepareBanner();
    ads->PrepareInterstitial();
    ads->PrepareRewarded();
}

void CoreAds::HideBanner() {
    Clear();
    if (auto* ads = DI::TryGet<IAdvertisementManager>()) ads->HideBanner();
}

void CoreAds::ShowOnResumeInterstitial() {
    ShowResumeInterstitial(cResumePlacement, false, _tasks);
}

void CoreAds::Clear() {
    _bannerWait.Cancel();
    _bannerReady.Reset();
}

void CoreAds::OnBannerReadyChanged(bool isReady) {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    if (!isReady || !_progress || !profiles || profiles->GetNoBannerAds()) return;
    _tasks.Start(ShowBannerWithDelay(_bannerWait.Renew()));
}

Task<> CoreAds::ShowBannerWithDelay(CancellationToken token) {
    co_await Delay(cBannerDelay, token);
    // Looked up again, since the manager may have gone during the delay.
    auto* ads = DI::TryGet<IAdvertisementManager>();
    if (!ads) co_return;

    // Holds its own copy of the progress pointer and reads the state when called, so a picture
    // finished in the meantime gets no banner.
    const auto mayShow = [progress = _progress](const std::string& placement, bool increaseCountOnCheck) {
        auto* profiles = DI::TryGet<IProfilesManager>();
        return !progress->isfinished() && profiles && profiles->CanShowAds(placement, increaseCountOnCheck);
    };
    ads->TryShowBanner({cBannerPlacement, mayShow, GameConfigsAccessor::Instance()->ConfigBannerAdsTypes()},
                       true);
}

}  // namespace Tindra
