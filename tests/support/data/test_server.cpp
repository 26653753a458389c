/*
 * Hosts the backend inside the test and keeps a journal of what it answered. A system installed in
 * the current runtime polls it in the Input phase, so it makes progress only while frames run.
 * Stopping destroys the server object, and starting again builds another on the same data folder
 * and port.
 */
#include "support/data/test_server.h"

#include "engine/net/beast_web_socket_client.h"
#include "engine/net/curl_http_client.h"
#include "engine/net/url.h"
#include "support/built_content.h"
#include "support/fake_platform.h"

namespace Testing {

using namespace Engine;
using namespace Tindra::Backend;

void TestServer::Connect(FakePlatform& platform) {
    platform.adapters.Install<IHttpClient, CurlHttpClient>();
    platform.adapters.Install<IWebSocketClient, BeastWebSocketClient>();
}

void TestServer::ServeEveryFrame() {
    struct Poller final : System {
        explicit Poller(TestServer& owner) : owner(owner) {}
        void Tick(Phase phase) override {
            // A stopped server leaves the optional empty, so that is checked before the arrow
            // operator, which would throw.
            if (phase == Phase::Input && owner._server && !owner.isFrozen) owner->Poll();
        }
        TestServer& owner;
    };
    Runtime::Current().Install<Poller>(*this);
}

void TestServer::Stop() {
    _server.reset();
}

void TestServer::Start() {
    // Port 0 asks for a free one on the first start. Later starts reuse the port of the saved
    // address, so clients can reconnect to it.
    const int port = _address.empty() ? 0 : std::stoi(ParseUrl(_address).value().port);
    _server.emplace(
        ServerOptions{.contentFolder = BuiltContent(), .dataFolder = _dataFolder.Path(), .port = port});
    _address = _server->Address();
    _journal = _server->OnAnswered.Subscribe(
        [this](const Request& request, int code) { answered.push_back({request, code, Time::Real()}); });
}

std::vector<std::string> TestServer::Paths() const {
    std::vector<std::string> paths;
    for (const Answered& each : answered) paths.push_back(each.path);
    return paths;
}

std::vector<TestServer::Answered> TestServer::To(const std::string& path) const {
    auto found = answered;
    std::erase_if(found, [&](const Answered& each) { return each.path != path; });
    return found;
}

}  // namespace Testing
