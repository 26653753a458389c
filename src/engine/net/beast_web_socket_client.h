// WebSockets, plain and secure, through Beast on one worker thread.
#pragma once

#include <filesystem>

#include "engine/net/web_socket_client.h"

namespace Engine {

// Checks certificates and host names.
class BeastWebSocketClient final : public IWebSocketClient {
public:
    // A PEM file of authorities to trust, for a private server; by default the system's.
    explicit BeastWebSocketClient(std::filesystem::path trustedCertificates = {});
    ~BeastWebSocketClient() override;

    std::unique_ptr<IWebSocketConnection> Connect(WebSocketRequest request, WebSocketSink sink) override;

private:
    struct Worker;

    std::filesystem::path _trustedCertificates;
    std::unique_ptr<Worker> _worker;  // from the first connection on
};

}  // namespace Engine
