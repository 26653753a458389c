// What carries a WebSocket: the seam between the WebSocket class and the network, or a fake of it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/net/http_headers.h"

namespace Engine {

// The limits are in real time.
struct WebSocketRequest {
    std::string url;  // ws:// or wss://
    HttpHeaders headers;
    std::chrono::milliseconds connectTimeout{20'000};
    std::chrono::milliseconds pingPeriod{1000};
    std::chrono::milliseconds silenceLimit{5000};  // an answered ping breaks the silence
};

namespace WebSocketEvents {

struct Opened {};

struct Message {
    std::string bytes;
    bool isText = false;
};

struct Pong {
    std::chrono::milliseconds roundTrip;
};

// The other side closed in good order.
struct Closed {
    int code = 0;
    std::string reason;
};

struct Failed {
    std::string reason;
    int handshakeStatus = 0;  // of a handshake that the server refused; else 0
};

}  // namespace WebSocketEvents

using WebSocketEvent = std::variant<WebSocketEvents::Opened, WebSocketEvents::Message, WebSocketEvents::Pong,
                                    WebSocketEvents::Closed, WebSocketEvents::Failed>;

// May be called on any thread, and at any time: even after the socket has gone.
using WebSocketSink = std::function<void(WebSocketEvent)>;

// Destroying it closes the connection, after what was sent, without waiting.
class IWebSocketConnection {
public:
    virtual ~IWebSocketConnection() = default;

    virtual void SendBinary(std::string bytes) = 0;
};

class IWebSocketClient {
public:
    virtual ~IWebSocketClient() = default;

    virtual std::unique_ptr<IWebSocketConnection> Connect(WebSocketRequest request, WebSocketSink sink) = 0;
};

}  // namespace Engine
