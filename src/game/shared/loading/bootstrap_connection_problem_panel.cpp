/*
 * Polls the connection state while the game starts, and shows or hides the panel's parts to match.
 * Polling begins only if there is no server connection yet, and ends for good once the internet or
 * the server is reached. A press on the button asks for a new session and sets a flag that the
 * later polls respect.
 */
#include "game/shared/loading/bootstrap_connection_problem_panel.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "frame/app/connection_state.h"
#include "frame/locator/di.h"
#include "online/online_interface.h"
#include "online/transport/session_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"BootstrapConnectionProblemPanel"};

constexpr Seconds cPollPeriod = 0.1s;

}  // namespace

void BootstrapConnectionProblemPanel::OnStart() {
    Keep(_refs.actionButton.OnClick.Subscribe([this] { HandleReconnectButton(); }));
    if (CurrentConnectionState() == ConnectionState::ConnectedToServer) return;
    Start(Repeat(cPollPeriod, cPollPeriod, [this] { UpdateConnectionState(); }, _polling.Token()));
}

void BootstrapConnectionProblemPanel::OnDestroy() {
    _refs.content.SetActive(false);
}

void BootstrapConnectionProblemPanel::UpdateConnectionState() {
    switch (CurrentConnectionState()) {
        using enum ConnectionState;
        // Leaves the panel as it is until the state is known.
        case Unknown: return;
        case EstablishingConnectionWithServer: return _refs.content.SetActive(false);
        // The flag is cleared first because ShowProblem reads it: a new loss of the internet
        // brings the button back.
        case NoInternet: _wasActionRequested = false; return ShowProblem(false);
        case InternedConnectionEstablished: return ShowProblem(true);
        case ConnectedToServer:
        // Once cancelled, the polling is not started again, so a later loss does not reopen the
        // panel.
        case ConnectedToInternet: _polling.Cancel(); return _refs.content.SetActive(false);
    }
    // Reached only by a value outside the cases above.
    throw std::out_of_range("Unknown connection state");
}

void BootstrapConnectionProblemPanel::ShowProblem(bool isInternetBack) const {
    _refs.content.SetActive(true);
    _refs.noConnectionHandler.SetActive(!isInternetBack);
    _refs.waitingForActionHandler.SetActive(isInternetBack);
    // Runs with each poll, so without the flag the button would be back a tenth of a second after
    // the press.
    _refs.actionButton.GetObject().SetActive(!_wasActionRequested);
}

void BootstrapConnectionProblemPanel::HandleReconnectButton() {
    auto* online = DI::TryGet<IOnline>();
    // Without the online service the button stays, and can be pressed again.
    if (!online) return;
    cLog.Info("Manual refresh");
    _wasActionRequested = true;
    _refs.actionButton.GetObject().SetActive(false);
    online->SessionService().RefreshSession();
}

}  // namespace Tindra
