/*
 * Listens to the hub and the application's events for as long as it lives. A failed session start
 * is tried again after a pause, while a ban, a needed update or play on another device stops the
 * online updates and shows a popup. Failed calls use up a small budget, and once it is spent an
 * outage popup may follow.
 */
#include "app/online/server_watch.h"

#include "app/bootstrap/online_updater_mono.h"
#include "config_common/custom_errors.pb.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_single_point.h"
#include "online/online.h"
#include "ui/popups/popup_factory_interface.h"

namespace Tindra {

using namespace Orvane;

ServerWatch::ServerWatch(Online& online, IPopupFactory& popups) : _online(online), _popups(popups) {
    AppSinglePoint& app = AppSinglePoint::Instance();
    _subscriptions += online.OnInitSessionFailed.Subscribe([this](int) { OnInitSessionFailed(); });
    _subscriptions +=
        online.SessionService().OnSessionInfoResult.Subscribe([this](const auto&, bool success, int) {
            _isSignInFailing = !success;
            // A sign-in that succeeded meanwhile makes the waiting retry needless.
            if (success) _signInRetry.reset();
        });
    _subscriptions += online.OnDisconnectRequest.Subscribe(
        [this] { StopWith(&IPopupFactory::GeneratePlayingFromOtherDevicePopup); });
    _subscriptions +=
        app.OnNeedUpdateEvent.Subscribe([this] { StopWith(&IPopupFactory::GenerateNeedUpdatePopup); });
    _subscriptions += app.OnServerReachabilityEvent.Subscribe([this](std::int64_t code, bool notReached) {
        notReached ? OnServerNotReached(code) : OnServerReached(code);
    });
}

void ServerWatch::OnInitSessionFailed() {
    // A retry that is already waiting covers further failures, so they neither add a second timer
    // nor put off the first.
    if (_signInRetry) return;
    _signInRetry.emplace(cRetryPause, [this] {
        if (!_online.IsOfflineMode()) _online.SessionService().RefreshSession();
        _signInRetry.reset();
    });
}

void ServerWatch::OnServerReached(std::int64_t code) {
    // One answer restores the whole budget, even an answer that reports a ban.
    _connectionRetryAttemptsLost = CMaxConnectionRetryAttempts;
    _isOutageReported = false;
    if (code == MSConfigCommon::LoginUserBanned) StopWith(&IPopupFactory::GenerateBanPopup);
}

void ServerWatch::OnServerNotReached(std::int64_t code) {
    // The count goes 3, 2, 1, 0 and stops there. The first two failures end at the next check;
    // from the third on, a bad gateway or unavailable code goes on to the popup.
    if (!IsNeedIgnoreNetwork()) --_connectionRetryAttemptsLost;
    if (!IsNeedIgnoreNetwork() || (code != ResponseCode::cBadGateway && code != ResponseCode::cUnavailable))
        return;
    // What the game repeats by itself does not bring back a popup that the player has closed.
    const bool isOwnRetry = _isSignInFailing || !_online.IsReady();
    // The first report of an outage is shown in any case. After that, only failures outside
    // sign-in and start-up show the popup again, until the server answers.
    if (std::exchange(_isOutageReported, true) && isOwnRetry) return;
    _popups.GenerateCoffeeBreakPopup();
    OrvaneAnalytics::LogError(BAErrorReason::reason_no_server);
}

void ServerWatch::StopWith(void (IPopupFactory::*generatePopup)()) {
    StopOnlineUpdates();
    (_popups.*generatePopup)();
}

void StopOnlineUpdates() {
    if (auto* updater = OnlineUpdaterMono::Instance()) updater->StopUpdates();
}

}  // namespace Tindra
