/*
 * Turns what the client reports, on whatever thread, into state changes and handler calls. The
 * sink only posts; the posted task looks for the socket and lets std::visit pick the Take overload
 * for the event.
 */
#include "engine/net/web_socket.h"

#include "engine/net/url.h"

namespace Engine {

WebSocket::WebSocket(IWebSocketClient& client, WebSocketRequest request)
    : _connecting(
          Runtime::Current().HoldBusy("opening a web socket to " + std::string(WithoutQuery(request.url)))) {
    // The sink holds the listener weakly and not the socket itself. Once the socket is destroyed
    // or End has run, the lock fails and late events are dropped.
    auto sink = [port = Runtime::Current().Port(), weak = std::weak_ptr(_listener)](WebSocketEvent event) {
        port.Post([weak, event = std::move(event)] {
            if (const auto socket = weak.lock())
                std::visit([&](const auto& what) { (*socket)->Take(what); }, event);
        });
    };
    _connection = client.Connect(std::move(request), std::move(sink));
}

bool WebSocket::SendBinary(std::string bytes) {
    if (_state != State::Open) return false;
    _connection->SendBinary(std::move(bytes));
    return true;
}

// Raising is the last thing that each of these does, since a handler may destroy the socket.

void WebSocket::Take(const WebSocketEvents::Opened&) {
    _state = State::Open;
    _connecting.reset();
    OnOpen.Raise();
}

void WebSocket::Take(const WebSocketEvents::Message& message) {
    (message.isText ? OnText : OnBinary).Raise(message.bytes);
}

void WebSocket::Take(const WebSocketEvents::Pong& pong) {
    _latency = pong.roundTrip;
}

void WebSocket::Take(const WebSocketEvents::Closed& closed) {
    // Ending first lets a handler see the Closed state. The event belongs to the posted task, so
    // it outlives a socket that its handler destroys.
    End();
    OnClosed.Raise(closed);
}

void WebSocket::Take(const WebSocketEvents::Failed& failed) {
    End();
    OnError.Raise(failed);
}

void WebSocket::End() {
    _state = State::Closed;
    _connecting.reset();
    _listener.reset();
    _connection.reset();
}

}  // namespace Engine
