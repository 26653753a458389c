// The one socket to the backend. It carries calls, their answers and the server's pushes, all as events.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace events {
class Event;
}

namespace Orvane {

class ISession;

enum class WebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3, Unknown = 4 };

class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    virtual WebSocketState State() const = 0;
    // In milliseconds; the largest value unless it is open.
    virtual std::int64_t Latency() const = 0;

    virtual void Send(const MSEvents::Event& event) = 0;
    // The session is kept for reconnecting.
    virtual void Connect(ISession& sessionService) = 0;
    virtual void Update() = 0;

    Engine::Event<const MSEvents::Event&> OnMessage;
    Engine::Event<> OnClose;
};

}  // namespace Orvane
