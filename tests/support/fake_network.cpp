/*
 * Stands in for HTTP, web sockets and name lookup, with the test at the other end. Requests and
 * sockets are recorded before anything answers them, so the test can inspect them or reply by
 * hand. Lookups answer immediately from a table and never wait.
 */
#include "support/fake_network.h"

namespace Testing {

using namespace Engine;

namespace {

class FakeConnection final : public IWebSocketConnection {
public:
    // The reference stays valid as more sockets are added, since a deque does not move its
    // elements on push_back. Erasing sockets would break that while a connection lives.
    explicit FakeConnection(FakeWebSocketClient::Socket& socket) : _socket(socket) {}
    ~FakeConnection() override { _socket.isDropped = true; }

    void SendBinary(std::string bytes) override { _socket.sent.push_back(std::move(bytes)); }

private:
    FakeWebSocketClient::Socket& _socket;
};

}  // namespace

void FakeHttpClient::Start(HttpRequest request, HttpReply reply) {
    calls.push_back({request, reply});
    server ? reply.Deliver(server(request)) : reply.StopHoldingClock();
}

std::unique_ptr<IWebSocketConnection> FakeWebSocketClient::Connect(WebSocketRequest request,
                                                                   WebSocketSink sink) {
    sockets.push_back({.request = std::move(request), .sink = std::move(sink)});
    return std::make_unique<FakeConnection>(sockets.back());
}

std::optional<std::vector<IpAddress>> FakeDns::AddressesOf(const std::string& host,
                                                           std::chrono::duration<double> timeout) {
    // A time-out of zero or less means no limit. A delay of 3 seconds against a limit of 2 gives
    // nullopt, even for an unknown host, because this check comes first.
    if (timeout.count() > 0 && delay > timeout) return std::nullopt;
    if (!hosts.contains(host)) throw DnsError("unknown host " + host);
    return hosts.at(host);
}

std::string FakeDns::HostNameOf(const IpAddress& address) {
    for (const auto& [host, addresses] : hosts) {
        if (std::ranges::count(addresses, address) > 0) return host;
    }
    throw DnsError("unknown address " + address.text);
}

}  // namespace Testing
