/*
 * Checks the edges of random ranges and the switch that simulates losing the network.
 */
#include "engine/net/web_socket.h"
#include "platform/simulated/network_switch.h"
#include "support/fake_platform.h"
#include "support/frames.h"

namespace Platform {
namespace {

using namespace Engine;

TEST(Random, RangesLeaveOutTheirEnd) {
    struct Fixed final : IRandom {
        // All bits set gives the largest fraction, which rounding to float could push up to the
        // excluded end, 101.
        uint64_t NextBits() override { return UINT64_MAX; }
    };
    EXPECT_LT(Fixed().Range(100.0f, 101.0f), 101.0f);

    SeededRandom random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range returns its start.
    EXPECT_EQ(random.Range(5, 5), 5);
    // The width of this range, 4294967295, does not fit in an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(NetworkSwitch, CutsRequestsAndOpenSocketsUntilItIsBackOn) {
    Testing::FakePlatform platform;
    platform.http.server = [](const HttpRequest&) { return HttpResponse{.status = 200}; };
    auto& network = NetworkSwitch::InstallIn(platform.adapters);
    const Runtime runtime;
    const WebSocket socket(Get<IWebSocketClient>(), {});
    platform.webSockets.sockets.at(0).sink(WebSocketEvents::Opened{});

    // Off comes first, to cut the open socket. Switching on again restores requests and
    // reachability, but the socket stays closed.
    for (const bool isOn : {false, true}) {
        network.Set(isOn);
        EXPECT_EQ(Get<IReachability>().IsReachable(), isOn);
        EXPECT_EQ(Testing::Await(Get<IHttpClient>().SendAsync({})).IsSuccess(), isOn);
        EXPECT_EQ(socket.GetState(), WebSocket::State::Closed);
    }
    EXPECT_TRUE(platform.webSockets.sockets.at(0).isDropped);
}

}  // namespace
}  // namespace Platform
