/*
 * Loads one banner, shows it for a placement that the configuration allows, and tells listeners
 * how much of the screen it covers. Prepare starts the loading, and until OnLoaded has run,
 * TryShow refuses. TryShow records the placement in _showing, which Configure and later loads
 * read, then shows the banner and announces its share. Hiding and destroying both go through
 * Remove, which announces a share of 0. Revenue events are booked once a banner has been shown.
 */
#include "ads_analytics/ads/ads_banner.h"

#include "config_game/config_ads_types.pb.h"
#include "engine/core/html_color.h"
#include "engine/render/screen.h"
#include "frame/utils/guid.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Platform;

const Logger cLog{"AdsBanner"};

}  // namespace

AdsBanner::AdsBanner(const std::string& adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer)
    : AdsUnit(adsConfigs),
      _banner(Get<IAdsSdk>().Banner()),
      _adsLoaderBanner(adsId, sendAdsDataToServer),
      _adsViewerBanner(adsId) {
    cLog.Info("Ads SDK initialized");
    _subscriptions += _adsLoaderBanner.AdsIsLoaded.Subscribe([this] { OnLoaded(); });
    _subscriptions +=
        _adsViewerBanner.AdsIsShown.Subscribe([](const auto&) { cLog.Info("banner show success event!"); });
    _subscriptions +=
        _adsViewerBanner.AdsIsHidden.Subscribe([](const auto&) { cLog.Info("banner hide success event!"); });
    _subscriptions +=
        _adsViewerBanner.AdsRevenuePaid.Subscribe([this](const auto& record) { OnRevenuePaid(record); });
    // A window of another shape gives the banner another share of it.
    _subscriptions += Screen::Current().OnResized.Subscribe([this] {
        if (_isBannerShown) AnnounceShown();
    });
}

int AdsBanner::GetBannerHeight() {
    return Get<IAdsSdk>().Display().BannerHeight();
}

// The inset is already in pixels, while height and offset are in points and are scaled by the
// density. With an inset of 40, a density of 2, a height of 50 and a screen 1,400 pixels high, the
// share is (40 + 100) / 1,400 = 0.1.
float AdsBanner::GetBannerScreenPercentage(int bannerHeight, int offset) {
    const AdsDisplay display = Get<IAdsSdk>().Display();
    const float pixels =
        display.bottomSafeInset + display.density * static_cast<float>(bannerHeight + offset);
    return pixels / static_cast<float>(Screen::Current().Height());
}

void AdsBanner::Prepare() {
    cLog.Info("Ads prepare banner");
    if (!_isAdsLoaded) _adsLoaderBanner.LoadAdsOnTheSameThread();
}

bool AdsBanner::TryShow(const ShowBannerParams& showParams, bool increaseCountOnCheck) {
    if (!_isAdsLoaded) {
        cLog.Warn("Ads banner is not loaded yet. exit");
        return false;
    }
    const auto* placement = FindEnabledPlacement(showParams.PlacementName);
    if (!placement) return false;
    const auto bannerType = FindAdsType(showParams.BannerAdsTypes, placement->adstypeid());
    // FnCanShow is asked last because it is also told whether to count the check, so an attempt
    // that fails for another reason is not counted.
    if (!bannerType || !showParams.FnCanShow(showParams.PlacementName, increaseCountOnCheck)) return false;

    // Must be set before Configure, which passes the placement's name to the banner.
    _showing = {showParams.PlacementName, placement->adstypeid()};
    _wasEverShown = true;
    Configure(*bannerType);
    cLog.Info("Ads show banner!");
    _banner.Show();
    _isBannerShown = true;
    AnnounceShown();
    return true;
}

void AdsBanner::Configure(const MSConfigGame::BannerAdsType& bannerType) {
    // A colour that cannot be parsed leaves the background as it was.
    if (const auto color = ParseHtmlColor(bannerType.backgroundcolour())) _banner.SetBackgroundColor(*color);
    _banner.SetPlacement(_showing.placementName);
    _banner.SetExtraParameter("adaptive_banner", "false");

    // An interval of 0 turns refreshing off and loads one ad by hand. Any other value, such as 30,
    // is handed over as text and the SDK does the refreshing.
    const auto interval = bannerType.autorefreshinterval();
    _banner.SetAutoRefresh(interval != 0);
    if (interval != 0) {
        _banner.SetExtraParameter("ad_refresh_seconds", std::to_string(interval));
    } else {
        _banner.Load();
    }
}

void AdsBanner::Remove(void (IBannerAds::*remove)()) {
    // Clears the flag and tests its old value in one step, so listeners hear of a removal only
    // once for each showing.
    if (!std::exchange(_isBannerShown, false)) return;
    (_banner.*remove)();
    OnBannerVisibilityChanged.Raise(false, 0);
}

void AdsBanner::AnnounceShown() {
    OnBannerVisibilityChanged.Raise(true, GetBannerScreenPercentage(GetBannerHeight()));
}

void AdsBanner::OnLoaded() {
    _isAdsLoaded = true;
    // Each load gets a transaction ID of its own. The custom data needs the ad type of a showing,
    // so it is left out until TryShow has chosen one.
    _adsViewerBanner.SetTransactionID(NewGuid());
    if (_wasEverShown) _banner.SetCustomData(_adsViewerBanner.CustomData(_showing.adsTypeID));
    cLog.Info("set banner transaction and custom data {0}", _adsViewerBanner.TransactionID());
}

void AdsBanner::OnRevenuePaid(const ImpressionRecord& record) {
    cLog.Info("banner revenue paid event!");
    // Before the first showing there is no placement or ad type to book the revenue under.
    if (!_wasEverShown) return;
    cLog.Info("send paid event {0} {1}", _adsViewerBanner.TransactionID(), RevenueOf(record));
    BookRevenue(record, "banner");
}

}  // namespace Orvane
