/*
 * Drives WebSocket through the Beast client against the local servers of NetPeer. Probe writes
 * down a socket's events as text in the order they come, and its Events call waits until enough
 * have arrived, so a test can compare plain lists. Connecting keeps the Runtime busy, while an
 * open socket does not. Two tests destroy a socket at awkward moments: inside its own handler and
 * while it is still connecting.
 */
#include "engine/net/web_socket.h"

#include <thread>

#include "engine/net/beast_web_socket_client.h"
#include "engine/net/net_peer.h"
#include "support/frames.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// A socket, and its events as text.
struct Probe {
    Probe(IWebSocketClient& client, WebSocketRequest request) : socket(client, std::move(request)) {
        subscriptions += socket.OnOpen.Subscribe([this] { events.emplace_back("open"); });
        subscriptions += socket.OnText.Subscribe([this](auto& text) { events.push_back("text " + text); });
        subscriptions += socket.OnBinary.Subscribe([this](auto& bytes) { events.push_back(bytes); });
        subscriptions += socket.OnClosed.Subscribe([this](auto& closed) {
            events.push_back(fmt::format("closed {0} {1}", closed.code, closed.reason));
        });
        subscriptions += socket.OnError.Subscribe([this](auto& failed) {
            events.push_back(fmt::format("error {0} {1}", failed.handshakeStatus, failed.reason));
        });
    }

    // The list may be shorter than asked for when the wait gives up; the caller's comparison then
    // fails and shows what did come. It is the live list, which later events extend.
    const std::vector<std::string>& Events(size_t count) {
        // An open socket runs on real time, so this waits on real time too.
        static_cast<void>(Eventually([&] { return events.size() >= count; }));
        return events;
    }

    WebSocket socket;
    std::vector<std::string> events;
    // Declared last and so destroyed first: no handler can run once the list it writes to is gone.
    Subscriptions subscriptions;
};

class WebSocketTest : public testing::Test {
protected:
    BeastWebSocketClient client{NetPeer::Certificate()};
    Runtime runtime;
};

TEST_F(WebSocketTest, ExchangesMessagesInOrder) {
    for (const char* scheme : {"ws", "wss"}) {
        Probe probe(client,
                    {.url = NetPeer::Url(scheme, "/echo?x=1"), .headers = {{"Authorization", "token"}}});
        EXPECT_TRUE(runtime.IsBusy());
        // Before the socket is open, a message is refused, not queued; the list below shows no
        // echo of it.
        EXPECT_FALSE(probe.socket.SendBinary("too early"));
        ASSERT_THAT(probe.Events(2), ElementsAre("open", "text /echo?x=1 token"));
        EXPECT_FALSE(runtime.IsBusy());

        const std::vector<std::string> messages{std::string(300'000, '\0'), "", "last"};
        // Clears the two events seen so far, which would otherwise count towards the three
        // awaited.
        probe.events.clear();
        for (const auto& message : messages) probe.socket.SendBinary(message);
        // Compared as a bool, so a failure does not print 300,000 bytes.
        EXPECT_TRUE(probe.Events(3) == messages);
    }
}

TEST_F(WebSocketTest, ReportsWhyItDidNotOpen) {
    const std::vector<std::pair<WebSocketRequest, std::string>> cases{
        {{.url = NetPeer::Url("ws", "/refuse")}, "error 401"},
        {{.url = NetPeer::Url("wss", "/echo", "127.0.0.1")}, "certificate verify failed"},
        {{.url = NetPeer::Url("ws", "/", "127.0.0.1", "shut")}, "error 0 Connection refused"},
        {{.url = NetPeer::Url("ws", "/", "localhost", "mute"), .connectTimeout = 100ms}, "timed out"},
        {{.url = NetPeer::Url("ws", "/echo"), .headers = {{"A", "b\r\nC: d"}}}, "header"},
        {{.url = "nonsense"}, "address"},
    };
    // One event is expected in each case: an error is not followed by a close. The number after
    // "error" is the status of the handshake's answer, such as 401, or 0 when none came.
    for (const auto& [request, error] : cases) {
        Probe probe(client, request);
        EXPECT_THAT(probe.Events(1), ElementsAre(HasSubstr(error))) << request.url;
        EXPECT_EQ(probe.socket.GetState(), WebSocket::State::Closed);
        EXPECT_FALSE(runtime.IsBusy());
    }
}

TEST_F(WebSocketTest, RefusesACertificateThatNobodyVouchesFor) {
    BeastWebSocketClient wary;
    Probe probe(wary, {.url = NetPeer::Url("wss", "/echo")});
    EXPECT_THAT(probe.Events(1), ElementsAre(HasSubstr("certificate verify failed")));
}

TEST_F(WebSocketTest, TellsACloseFromALoss) {
    for (const char* scheme : {"ws", "wss"}) {
        Probe closed(client, {.url = NetPeer::Url(scheme, "/close")});
        // A close by the peer passes on its code and its reason.
        EXPECT_THAT(closed.Events(2), ElementsAre("open", "closed 4001 bye"));

        Probe lost(client, {.url = NetPeer::Url(scheme, "/drop")});
        lost.Events(1);
        // The message goes out after the socket has opened, so the loss strikes a working
        // connection and not a handshake.
        lost.socket.SendBinary("now");
        EXPECT_THAT(lost.Events(2), ElementsAre("open", HasSubstr("closed unexpectedly")));
    }
}

TEST_F(WebSocketTest, OnlyAnsweredPingsKeepAQuietSocketOpen) {
    // Started first and with the shorter limit, 1000 ms against 1200 ms. By the time the deaf one
    // is given up, this one has been without messages beyond its own limit, so answers to its
    // pings must have kept it open.
    Probe quiet(client, {.url = NetPeer::Url("ws", "/echo"), .pingPeriod = 20ms, .silenceLimit = 1000ms});
    // Waits for the opening and the greeting, after which no more messages come.
    quiet.Events(2);
    Probe deaf(client, {.url = NetPeer::Url("ws", "/deaf"), .pingPeriod = 20ms, .silenceLimit = 1200ms});
    EXPECT_THAT(deaf.Events(2), ElementsAre("open", HasSubstr("silent")));
    EXPECT_EQ(quiet.socket.GetState(), WebSocket::State::Open);
}

TEST_F(WebSocketTest, DestroyedInItsOwnHandlerItSendsTheRestAndClosesInGoodOrder) {
    auto socket =
        std::make_unique<WebSocket>(client, WebSocketRequest{.url = NetPeer::Url("wss", "/listen")});
    const auto opened = socket->OnOpen.Subscribe([&] {
        socket->SendBinary("fare");
        socket->SendBinary("well");
        // Destroys the socket while its own event is being raised and two messages are still to be
        // sent.
        socket.reset();
    });
    Probe report(client, {.url = NetPeer::Url("ws", "/report")});
    // A second connection asks what the first one delivered: both messages, joined, and 1000, the
    // protocol's code for a normal close.
    EXPECT_EQ(report.Events(2).at(1), "text farewell 1000");
}

TEST_F(WebSocketTest, MayBeDestroyedWhileConnecting) {
    for (int i = 0; i < 20; ++i) {
        const WebSocket socket(client, {.url = NetPeer::Url("wss", "/echo")});
        // Waits from 0 to 3.8 ms in steps of 0.2 ms, so the socket is destroyed at different
        // stages of connecting.
        std::this_thread::sleep_for(i * 200us);
    }
    StepFrames();
    EXPECT_FALSE(runtime.IsBusy());
}

}  // namespace
}  // namespace Engine
