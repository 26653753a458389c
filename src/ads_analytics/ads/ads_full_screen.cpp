/*
 * Runs the cycle common to both full-screen formats: load an ad, show it, book its revenue and
 * tell the caller how it went. Events from the loader and the viewer drive it, and Attach routes
 * them to the handlers that subclasses supply. BeginShowing takes the single slot for a waiting
 * caller and a subclass frees it through Complete. Attach must come before any other use, since
 * both pointers are null until then.
 */
#include "ads_analytics/ads/ads_full_screen.h"

#include "engine/core/failure.h"
#include "frame/analytics/orvane_analytics.h"

namespace Orvane {

AdsFullScreen::AdsFullScreen(const Format& format, std::string adsId, const AdsConfigs& adsConfigs)
    : AdsUnit(adsConfigs), _format(format), _adsId(std::move(adsId)) {}

void AdsFullScreen::Attach(AdsLoaderFullScreen& loader, AdsViewerFullScreen& viewer) {
    _loader = &loader;
    _viewer = &viewer;
    _subscriptions += loader.AdsIsLoaded.Subscribe([this](const std::string& transactionID) {
        // From here on the viewer's records carry the id of the ad just loaded.
        _viewer->SetTransactionID(transactionID);
        _isAdsLoaded = true;
    });
    _subscriptions += loader.AdsRequested.Subscribe([this](const auto& action) { SendAdAction(action); });
    _subscriptions += viewer.AdsRevenuePaid.Subscribe(
        [this](const auto& record) { BookRevenue(record, _format.impressionFormat); });
    _subscriptions += viewer.AdsIsShown.Subscribe([this](const auto&) { OnDisplayed(); });
    _subscriptions += viewer.AdsIsHidden.Subscribe([this](const auto&) { OnHidden(); });
    _subscriptions += viewer.AdsIsShowFailed.Subscribe([this](int, const auto&) { OnShowFailed(); });
}

void AdsFullScreen::Prepare() {
    Engine::Logger(_format.unitName).Info("Ads prepare {0}", _format.shortName);
    if (!_isAdsLoaded) Reload();
}

const MSConfigGame::AdsType* AdsFullScreen::FindReadyPlacement(const std::string& placementName) const {
    return _isAdsLoaded ? FindEnabledPlacement(placementName) : nullptr;
}

void AdsFullScreen::BeginShowing(Showing showing, bool isMuted, AdDoneCallback doneCallback) {
    if (std::exchange(_isAwaitingOutcome, true)) return Engine::CallOnce(doneCallback, false);
    // The ad counts as spent, and the callback and showing are stored, before Show is called, so
    // that an event raised during Show finds them in place.
    _isAdsLoaded = false;
    _doneCallback = std::move(doneCallback);
    _showing = std::move(showing);
    // Runs once _showing is filled but before the service is asked to show, so a subclass can
    // reset what it tracks for one showing.
    OnShowing();
    Platform::Get<Platform::IAdsSdk>().SetMuted(isMuted);
    SendAdAction(BAAdAction::ad_start);
    _format.ads.Show(_adsId, _showing.placementName, _viewer->CustomData(_showing.adsTypeID));
}

void AdsFullScreen::SendAdAction(const std::string& action) const {
    OrvaneAnalytics::AdAction(_format.actionType, _showing.placementName, action);
}

void AdsFullScreen::Complete(bool result) {
    // Cleared before the callback runs, so that the caller may begin another showing from inside
    // it.
    _isAwaitingOutcome = false;
    // A caller that fails must not keep the next ad from loading.
    Engine::RunReporting("an ad's done callback", [&] { Engine::CallOnce(_doneCallback, result); });
}

}  // namespace Orvane
