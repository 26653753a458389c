// The base of tests that need the real hub, bound as IOnline, with the local server at the other end.
#pragma once

#include "online/online.h"
#include "support/data/test_server.h"
#include "support/frame_fixture.h"

namespace Testing {

// Keeps what a call answered: `service.Call(request, reply.Callback())`, then `reply.Await()`.
template <class Response>
struct Reply {
    Orvane::ResponseCallback<Response> Callback() {
        return [this](int answeredCode, const Response* answer) {
            EXPECT_FALSE(code) << "answered twice";
            code = answeredCode;
            if (answer) response = *answer;
        };
    }

    int Await() {
        EXPECT_TRUE(Eventually([&] { return code.has_value(); }));
        return code.value_or(-1);
    }

    std::optional<int> code;
    std::optional<Response> response;
};

// The hub starts out built but not started.
class OnlineFixture : public FrameFixture {
protected:
    explicit OnlineFixture(const std::filesystem::path& content = {});

    // As a restart of the game does.
    void RenewHub();
    void SignIn();
    // Signs in, and waits for the profiles, the socket and an empty queue. The server then forgets what it
    // answered.
    void GetReady();

    // To this player.
    void Push(MSEvents::EventType type, const std::string& payload);
    // Waits until what was pushed has been routed, and the calls that followed from it have been answered.
    void Settle();

    bool IsSocketOpen() const { return online->Socket().State() == Orvane::WebSocketState::Open; }

    TestServer server;
    std::shared_ptr<Orvane::Online> online;
};

}  // namespace Testing
