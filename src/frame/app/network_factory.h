// Makes the transports that talk to the configured server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Orvane {

// The transports belong to a higher layer, so the caller names their types.
class INetworkFactory {
public:
    virtual ~INetworkFactory() = default;

    virtual const std::string& ServerAddress() const = 0;

    // Port 8080 becomes 8081 and "http" becomes "ws"; any other port serves both.
    std::string WebSocketAddress() const;
    // Likewise, with 8082.
    std::string LogUploadAddress() const;

    template <class TRequest, class TContainer>
    std::unique_ptr<TRequest> CreateWebRequest(TContainer container) const {
        auto request = std::make_unique<TRequest>();
        request->Initialize(ServerAddress(), std::move(container));
        return request;
    }

    template <class TSocket>
    std::unique_ptr<TSocket> CreateWebSocket() const {
        return std::make_unique<TSocket>(WebSocketAddress());
    }
};

class AppNetworkFactory final : public INetworkFactory {
public:
    explicit AppNetworkFactory(std::string serverAddress) : _serverAddress(std::move(serverAddress)) {}

    const std::string& ServerAddress() const override { return _serverAddress; }

private:
    std::string _serverAddress;
};

// Describes a poor connection, for a transport that imitates one.
struct BadNetworkSettings {
    std::int64_t SendingDelay = 150;
    std::int64_t ReceivingDelay = 150;
    float Accuracy = 0.3f;
};

}  // namespace Orvane
