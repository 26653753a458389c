// Pulls the plug on the network adapters that are installed, and puts it back.
#pragma once

#include <set>

#include "platform/network.h"
#include "platform/reachability.h"

namespace Platform {

// While it is off nothing is reachable, not even the built-in content, and no socket stays open.
class NetworkSwitch final : public IReachability,
                            public Engine::IHttpClient,
                            public Engine::IWebSocketClient {
public:
    // Puts a switch in front of the three adapters.
    static NetworkSwitch& InstallIn(Adapters& adapters);

    void Set(bool isOn);

    bool IsReachable() const override { return _isOn && _reachability.IsReachable(); }
    void Start(Engine::HttpRequest request, Engine::HttpReply reply) override;
    std::unique_ptr<Engine::IWebSocketConnection> Connect(Engine::WebSocketRequest request,
                                                          Engine::WebSocketSink sink) override;

private:
    class Connection;

    IReachability& _reachability = Get<IReachability>();
    Engine::IHttpClient& _http = Get<Engine::IHttpClient>();
    Engine::IWebSocketClient& _sockets = Get<Engine::IWebSocketClient>();
    std::set<Connection*> _connections;
    bool _isOn = true;
};

}  // namespace Platform
