/*
 * Stands between the game and the real network adapters. While on, it forwards requests and
 * sockets; while off, it answers requests with a failure and cuts the sockets, which it tracks
 * through the set that each Connection enters and leaves by itself.
 */
#include "platform/simulated/network_switch.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr const char* cOffReason = "the network is off";

}  // namespace

class NetworkSwitch::Connection final : public IWebSocketConnection {
public:
    Connection(NetworkSwitch& owner, WebSocketRequest request, WebSocketSink sink)
        : _owner(owner), _sink(std::move(sink)) {
        _owner._connections.insert(this);
        if (_owner._isOn) {
            // The real socket gets a copy of the sink, since Cut needs one of its own to report
            // the failure.
            _real = _owner._sockets.Connect(std::move(request), _sink);
        } else {
            Cut();
        }
    }
    ~Connection() override { _owner._connections.erase(this); }

    void SendBinary(std::string bytes) override {
        // Without a real socket the bytes are dropped.
        if (_real) _real->SendBinary(std::move(bytes));
    }

    void Cut() {
        _sink(WebSocketEvents::Failed{cOffReason});
        _real.reset();
    }

private:
    NetworkSwitch& _owner;
    WebSocketSink _sink;
    std::unique_ptr<IWebSocketConnection> _real;
};

NetworkSwitch& NetworkSwitch::InstallIn(Adapters& adapters) {
    // The three real adapters must be installed before this, because the switch looks them up
    // while it is constructed.
    auto& networkSwitch = adapters.Install<IReachability, NetworkSwitch>();
    adapters.Share<IHttpClient>(networkSwitch);
    adapters.Share<IWebSocketClient>(networkSwitch);
    return networkSwitch;
}

void NetworkSwitch::Set(bool isOn) {
    _isOn = isOn;
    // Switching on revives no cut socket; the game has to connect anew.
    if (isOn) return;
    for (Connection* connection : _connections) connection->Cut();
}

void NetworkSwitch::Start(HttpRequest request, HttpReply reply) {
    if (!_isOn) return reply.Deliver(HttpResponse::Failure(cOffReason));
    _http.Start(std::move(request), std::move(reply));
}

std::unique_ptr<IWebSocketConnection> NetworkSwitch::Connect(WebSocketRequest request, WebSocketSink sink) {
    return std::make_unique<Connection>(*this, std::move(request), std::move(sink));
}

}  // namespace Platform
