// One WebSocket connection, as the frame loop sees it.
#pragma once

#include "engine/core/runtime.h"
#include "engine/net/web_socket_client.h"

namespace Engine {

// It connects when made and closes when destroyed, which a handler may do. Its events come on later frames,
// never inside a call; `OnClosed` or `OnError` is the last. The runtime is busy only while it connects:
// whoever waits for an answer over it holds a busy mark of their own.
class WebSocket final {
public:
    enum class State { Connecting, Open, Closed };

    WebSocket(IWebSocketClient& client, WebSocketRequest request);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    State GetState() const { return _state; }
    // The round trip of the last ping that was answered.
    std::chrono::milliseconds Latency() const { return _latency; }

    // False, and nothing is sent, unless it is open.
    bool SendBinary(std::string bytes);

    Event<> OnOpen;
    Event<const std::string&> OnBinary;
    Event<const std::string&> OnText;
    Event<const WebSocketEvents::Closed&> OnClosed;
    Event<const WebSocketEvents::Failed&> OnError;

private:
    void Take(const WebSocketEvents::Opened&);
    void Take(const WebSocketEvents::Message& message);
    void Take(const WebSocketEvents::Pong& pong);
    void Take(const WebSocketEvents::Closed& closed);
    void Take(const WebSocketEvents::Failed& failed);
    void End();

    State _state = State::Connecting;
    std::chrono::milliseconds _latency{};
    BusyMark _connecting;
    std::shared_ptr<WebSocket*> _listener = std::make_shared<WebSocket*>(this);  // empty once it is over
    std::unique_ptr<IWebSocketConnection> _connection;
};

}  // namespace Engine
