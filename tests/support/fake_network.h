// Network adapters whose other end is the test.
#pragma once

#include <deque>
#include <map>

#include "platform/network.h"

namespace Testing {

struct FakeHttpClient final : Engine::IHttpClient {
    struct Call {
        Engine::HttpRequest request;
        Engine::HttpReply reply;
    };

    void Start(Engine::HttpRequest request, Engine::HttpReply reply) override;

    // Answers each request on the next frame; by default as if there were no server. Set it to null to
    // answer by hand, with `calls[i].reply.Deliver({.status = 200, .body = ...})`: such a request does not
    // hold the clock, since it is the test that holds it up.
    std::function<Engine::HttpResponse(const Engine::HttpRequest&)> server = [](const auto&) {
        return Engine::HttpResponse::Failure("no server in this test");
    };
    std::deque<Call> calls;
};

// Nothing happens to a socket until the test says so: `sockets[0].sink(WebSocketEvents::Opened{})`.
struct FakeWebSocketClient final : Engine::IWebSocketClient {
    struct Socket {
        Engine::WebSocketRequest request;
        Engine::WebSocketSink sink;
        std::vector<std::string> sent;
        bool isDropped = false;
    };

    std::unique_ptr<Engine::IWebSocketConnection> Connect(Engine::WebSocketRequest request,
                                                          Engine::WebSocketSink sink) override;

    std::deque<Socket> sockets;
};

struct FakeDns final : Engine::IDns {
    std::optional<std::vector<Engine::IpAddress>> AddressesOf(const std::string& host,
                                                              std::chrono::duration<double> timeout) override;
    std::string HostNameOf(const Engine::IpAddress& address) override;

    std::map<std::string, std::vector<Engine::IpAddress>> hosts;
    std::chrono::duration<double> delay{};  // only held against the time-out
};

}  // namespace Testing
