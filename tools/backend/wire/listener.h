// HTTP and WebSockets on the loopback interface. It knows nothing of the game's protocol.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/http_headers.h"

namespace Tindra::Backend {

struct WireRequest {
    std::string method;
    std::string target;  // the path and the query
    Engine::HttpHeaders headers;
    std::string body;
};

struct WireAnswer {
    int code = 200;
    Engine::HttpHeaders headers;
    std::string body;
    std::chrono::milliseconds delay{};
    bool isCut = false;  // the connection is dropped before the body is whole
};

class ISocket {
public:
    virtual ~ISocket() = default;

    virtual void Send(std::string frame) = 0;
    // Drops the connection without a word.
    virtual void Cut() = 0;
};

class IWireHandler {
public:
    virtual ~IWireHandler() = default;

    virtual WireAnswer OnRequest(const WireRequest& request) = 0;
    // Any code but 200 refuses the socket.
    virtual WireAnswer OnHandshake(const WireRequest& request, std::weak_ptr<ISocket> socket) = 0;
    // The answer's body goes back as one frame.
    virtual WireAnswer OnFrame(const std::string& frame) = 0;
};

// It has no thread: the handler is called inside Run and Poll.
class Listener final {
public:
    explicit Listener(IWireHandler& handler);
    ~Listener();

    // Answers the port, which is a free one for 0. Throws when it is taken.
    int Listen(int port);
    // Until SIGINT or SIGTERM.
    void Run();
    // Does whatever is ready, without waiting.
    void Poll();

private:
    struct Network;

    IWireHandler& _handler;
    std::unique_ptr<Network> _network;
};

}  // namespace Tindra::Backend
