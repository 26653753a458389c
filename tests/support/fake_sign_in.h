// The two sign-in services with the test as the player. They answer on the next frame.
#pragma once

#include <map>

#include "engine/core/runtime.h"
#include "platform/desktop/sign_in/test_identity.h"
#include "platform/games_platform.h"
#include "platform/social_network_login.h"

namespace Testing {

// The token is the prefix with the user id joined on, so a test can work out the token it expects
// from the id alone.
inline std::string TestTokenOf(const std::string& userId) {
    return Platform::TestIdentity::cTokenPrefix + userId;
}

// The login reads `player` when its posted call runs, while `GraphGet` picks its answer at the
// time of the request. An entry put into `graph` after the request therefore changes only later
// requests.
struct FakeSocialNetworkLogin final : Platform::ISocialNetworkLogin {
    std::optional<Platform::AccessToken> CurrentAccessToken() const override { return token; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const std::string&)> onDone) override {
        dialogs.push_back(permissions);
        Engine::Runtime::Current().Post([this, onDone] {
            // Declining leaves `token` as it was and still calls `onDone` with the same argument,
            // so the two outcomes differ only in what `CurrentAccessToken` returns.
            if (player) token = {TestTokenOf(*player), *player};
            onDone("");
        });
    }
    void LogOut() override { token.reset(); }
    void GraphGet(const std::string& path, const Query& query,
                  std::function<void(const Platform::GraphAnswer&)> onDone) override {
        // A second request for the same path replaces the query recorded for the first.
        queries[path] = query;
        Engine::Runtime::Current().Post(std::bind_front(
            onDone, graph.contains(path) ? graph[path] : Platform::GraphAnswer{.error = "no such path"}));
    }

    std::optional<std::string> player = "network-player";  // none declines
    std::optional<Platform::AccessToken> token;
    std::map<std::string, Platform::GraphAnswer> graph;
    std::vector<std::vector<std::string>> dialogs;
    std::map<std::string, Query> queries;
};

struct FakeGamesPlatform final : Platform::IGamesPlatform {
    using Friends = std::optional<std::vector<std::string>>;

    void Activate(const Platform::GamesPlatformConfig& given) override { config = given; }
    std::optional<Platform::GamesUser> LocalUser() const override {
        return isSignedIn ? player : std::nullopt;
    }
    void AskForSignInScreen() override { isScreenAskedFor = true; }
    void Authenticate(Platform::SignInInteractivity interactivity,
                      std::function<void(const Platform::SignInStatus&)> onDone) override {
        signIns.push_back(interactivity);
        Engine::Runtime::Current().Post([this, onDone] {
            // Read on the frame of the answer, so a change to `player` after the request still
            // counts. Declining also ends an earlier sign-in.
            isSignedIn = player.has_value();
            onDone({isSignedIn, isSignedIn ? "Success" : "Canceled"});
        });
    }
    void SignOut() override { isSignedIn = false; }
    AuthCode ServerAuthCode() const override { return TestTokenOf(player->id); }
    void GetAnotherServerAuthCode(std::function<void(const AuthCode&)> onDone) override {
        // The code is copied into the posted call, so setting `anotherCode` before the next frame
        // does not alter a request already made.
        Engine::Runtime::Current().Post(std::bind_front(onDone, anotherCode));
    }
    void LoadFriends(std::function<void(const Friends&)> onDone) override {
        Engine::Runtime::Current().Post(std::bind_front(onDone, friends));
    }

    std::optional<Platform::GamesUser> player =
        Platform::GamesUser{.id = "games-player", .name = "Ann"};  // none declines
    AuthCode anotherCode = TestTokenOf("games-player");
    // Starts without a list, which the callback can tell apart from an empty one.
    Friends friends;
    bool isSignedIn = false;
    bool isScreenAskedFor = false;
    Platform::GamesPlatformConfig config;
    std::vector<Platform::SignInInteractivity> signIns;
};

}  // namespace Testing
