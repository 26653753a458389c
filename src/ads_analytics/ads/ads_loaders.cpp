/*
 * Gets ads from the service and announces each usable one. A banner is created once and counts as
 * loaded straight away, while full-screen ads go round a loop of request, failure and retry until
 * an acceptable ad arrives. That loop is driven by the service's events: OnLoadFailed and OnLoaded
 * either start the next request or raise AdsIsLoaded with a fresh id. The interstitial and
 * rewarded loaders differ only in the values that they pass to the shared base.
 */
#include "ads_analytics/ads/ads_loaders.h"

#include "config_game/config_ads_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/utils/guid.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Platform;

const Logger cBannerLog{"AdsLoaderBanner"};

constexpr int cMaxRetryExponent = 6;

std::string Describe(const AdInfo& adInfo) {
    return fmt::format("{} from '{}', creative '{}'", adInfo.adUnitId, adInfo.network, adInfo.creativeId);
}

// The same text goes to the log and to analytics, where the reason tells the formats apart.
void ReportLoadFailure(const Logger& log, const char* reason, const AdError& error) {
    const std::string text =
        fmt::format(" {} {} {} {} {} {}", error.code, error.loadFailureInfo, error.networkMessage,
                    error.networkCode, error.message, error.waterfall);
    log.Error("got error: {0}", text);
    OrvaneAnalytics::LogError(reason, text);
}

void CreateBanner(const std::string& adUnitId) {
    auto& sdk = Get<IAdsSdk>();
    const int offset = GameConfigsAccessor::GetIntConstant(adUnitId + "_bottom_offset", 0);
    // Without a positive offset in the configuration the service places the banner itself.
    if (offset < 1) return sdk.Banner().CreateAtBottomCenter(adUnitId);

    const AdsDisplay display = sdk.Display();
    // Dividing by the density brings the safe area to the banner's units. For example, 1080 x 1920
    // at density 3 is 360 x 640, and a 320 x 50 banner leaves room of 40 x 590. An offset of 10
    // then puts its corner at (20, 580), centred and 10 units above the lower edge.
    const Vec2 room =
        display.safeArea / display.density - Vec2(display.BannerWidth(), display.BannerHeight());
    sdk.Banner().CreateAt(adUnitId, {room.x / 2, room.y - static_cast<float>(offset)});
}

}  // namespace

AdsLoaderBanner::AdsLoaderBanner(std::string adsId, bool sendAdsDataToServer)
    : AdsCore(std::move(adsId), sendAdsDataToServer ? PlayerPrefsKeys::KeyAdsBanners : "") {
    const IBannerAds& banner = Get<IAdsSdk>().Banner();
    // The service's own event raises AdsIsLoaded too, so listeners may hear it more than once for
    // one banner.
    Keep(banner.OnLoaded.Subscribe([this](const AdInfo& adInfo) {
        cBannerLog.Info("AdsLoaderBanner loaded ads {0}", Describe(adInfo));
        AdsIsLoaded.Raise();
    }));
    Keep(banner.OnLoadFailed.Subscribe([](const AdError& error) {
        ReportLoadFailure(cBannerLog, BAErrorReason::reason_no_ads_banner, error);
    }));
}

void AdsLoaderBanner::LoadAdsOnTheSameThread() {
    try {
        CreateBanner(AdsUnitId());
        // Raised without waiting for the service's event, but not if creating the banner throws.
        AdsIsLoaded.Raise();
        cBannerLog.Info("Ads banner loaded, need an event");
    } catch (const std::exception& error) {
        cBannerLog.Error(error, "LoadAdsOnTheSameThread error");
    }
}

AdsLoaderFullScreen::AdsLoaderFullScreen(const Format& format, std::string adsId,
                                         const AdsConfigs& adsConfigs, bool sendAdsDataToServer)
    : AdsCore(std::move(adsId), sendAdsDataToServer ? format.storageKey : ""),
      _format(format),
      _log(format.loaderName) {
    // Gathers one set from all placements of this format. An ad is loaded before it is known where
    // it will be shown, so a network listed by one placement is passed over for all of them.
    for (const auto& [placement, adsType] : adsConfigs) {
        if (adsType->category() != format.category) continue;
        _forbiddenNetworks.insert(adsType->networks().begin(), adsType->networks().end());
    }
    _forbiddenNetworks.erase("");
    Keep(format.ads.OnLoaded.Subscribe(std::bind_front(&AdsLoaderFullScreen::OnLoaded, this)));
    Keep(format.ads.OnLoadFailed.Subscribe(std::bind_front(&AdsLoaderFullScreen::OnLoadFailed, this)));
}

void AdsLoaderFullScreen::LoadAdsOnTheSameThread(std::chrono::milliseconds delay) {
    Tasks().Start(LoadAsync(delay));
}

Task<> AdsLoaderFullScreen::LoadAsync(std::chrono::milliseconds delay) {
    if (delay > 0ms) co_await DelayUnscaled(delay);
    // The request is announced only after Load returns, so a call that throws is logged and not
    // reported as a request.
    try {
        _format.ads.Load(AdsUnitId());
        AdsRequested.Raise(BAAdAction::ad_request);
    } catch (const std::exception& error) {
        _log.Error(error, "LoadAdsOnTheSameThread error");
    }
}

void AdsLoaderFullScreen::OnLoaded(const AdInfo& adInfo) {
    _log.Info("{0} loaded ads {1}", _format.loaderName, Describe(adInfo));
    _retryAttempt = 0;
    // A forbidden ad is dropped by asking for another at once. AdsIsLoaded is not raised for it,
    // so the unit still regards itself as having no ad.
    if (_forbiddenNetworks.contains(adInfo.network)) {
        _log.Info("{0}, found forbidden network: {1}", _format.loaderName, adInfo.network);
        return LoadAdsOnTheSameThread();
    }
    _log.Info("{0} loaded ads {1}", _format.loaderName, Describe(adInfo));
    // Each accepted ad gets its own id, which later ties its impression records and custom data
    // together.
    AdsIsLoaded.Raise(NewGuid());
}

void AdsLoaderFullScreen::OnLoadFailed(const AdError& error) {
    // The count stops at the cap, which keeps the shift below bounded however many failures follow
    // one another; a loaded ad sets it back to zero.
    _retryAttempt = std::min(_retryAttempt + 1, cMaxRetryExponent);
    ReportLoadFailure(_log, _format.errorReason, error);
    LoadAdsOnTheSameThread(1ms * (1 << _retryAttempt));
}

// The category selects the placements whose networks are barred, and must match the text used in
// the configuration. The separate storage key keeps these records apart from the rewarded ones.
AdsLoaderInterstitial::AdsLoaderInterstitial(std::string adsId, const AdsConfigs& adsConfigs,
                                             bool sendAdsDataToServer)
    : AdsLoaderFullScreen({.ads = Get<IAdsSdk>().Interstitial(),
                           .loaderName = "AdsLoaderInterstitial",
                           .category = "interstitial",
                           .storageKey = PlayerPrefsKeys::KeyAdsInterstitial,
                           .errorReason = BAErrorReason::reason_no_ads_inter},
                          std::move(adsId), adsConfigs, sendAdsDataToServer) {}

AdsLoaderRewarded::AdsLoaderRewarded(std::string adsId, const AdsConfigs& adsConfigs,
                                     bool sendAdsDataToServer)
    : AdsLoaderFullScreen({.ads = Get<IAdsSdk>().Rewarded(),
                           .loaderName = "AdsLoaderRewarded",
                           .category = "rewarded",
                           .storageKey = PlayerPrefsKeys::KeyAdsRewarded,
                           .errorReason = BAErrorReason::reason_no_ads_rewarded},
                          std::move(adsId), adsConfigs, sendAdsDataToServer) {}

}  // namespace Orvane
