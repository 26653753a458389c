// Answers trouble with the server: signs in again after a failure, and tells the player what cannot be
// mended.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "frame/time/timer.h"

namespace Orvane {
class IPopupFactory;
class Online;
}  // namespace Orvane

namespace Tindra {

class ServerWatch final {
public:
    static constexpr int CMaxConnectionRetryAttempts = 3;
    static constexpr Engine::Seconds cRetryPause{3};

    ServerWatch(Orvane::Online& online, Orvane::IPopupFactory& popups);

    // Three calls in a row have reached no server.
    bool IsNeedIgnoreNetwork() const { return _connectionRetryAttemptsLost < 1; }

private:
    void OnInitSessionFailed();
    void OnServerReached(std::int64_t code);
    void OnServerNotReached(std::int64_t code);
    void StopWith(void (Orvane::IPopupFactory::*generatePopup)());

    Orvane::Online& _online;
    Orvane::IPopupFactory& _popups;
    int _connectionRetryAttemptsLost = CMaxConnectionRetryAttempts;
    bool _isOutageReported = false;
    bool _isSignInFailing = false;
    std::optional<Orvane::Timer> _signInRetry;
    Engine::Subscriptions _subscriptions;
};

// Puts the hub in offline mode for the rest of the run.
void StopOnlineUpdates();

}  // namespace Tindra
