// Keeps the event socket connected: the handshake, and a new connection after every loss.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/web_socket.h"
#include "online/transport/web_socket_interface.h"

namespace Orvane {

// After a handshake refused with 401 or 412 it stays closed until it is told to connect.
class OnlineWebSocket final : public IWebSocket {
public:
    explicit OnlineWebSocket(std::string serverAddress) : _serverAddress(std::move(serverAddress)) {}

    WebSocketState State() const override;
    std::int64_t Latency() const override;

    void Send(const MSEvents::Event& event) override;
    void Connect(ISession& sessionService) override;
    void Update() override;

    void Close();
    // Closes for good, or until the next Connect.
    void Dispose();

private:
    Engine::HttpHeaders HandshakeHeaders() const;
    void OnBinary(const std::string& bytes);
    void OnClosed(const Engine::WebSocketEvents::Closed& closed);
    void OnError(const Engine::WebSocketEvents::Failed& failure);
    void LogError(const std::string& reason);
    void ScheduleReconnect();

    std::string _serverAddress;
    ISession* _sessionService = nullptr;
    std::unique_ptr<Engine::WebSocket> _client;
    Engine::Subscriptions _clientEvents;
    std::optional<Engine::Seconds> _reconnectTime;
    bool _invokeNeedUpdateEvent = false;
    std::string _errorMessage;
    Engine::Seconds _errorMessageTime{};
};

}  // namespace Orvane
