// The sign-in client of the device's games platform. Callbacks come later, on the frame loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/adapters.h"

namespace Platform {

struct GamesPlatformConfig {
    bool requestsServerAuthCode = false;
    bool forcesRefreshToken = false;
    std::vector<std::string> scopes;
    bool logsDebug = false;
};

enum class SignInInteractivity { CanPromptOnce, CanPromptAlways };

struct SignInStatus {
    bool isSuccess = false;
    std::string name;  // in the platform's own word
};

struct GamesUser {
    std::string id;
    std::string name;
    std::string email;
    std::string avatarUrl;  // may be empty
};

class IGamesPlatform {
public:
    using AuthCode = std::optional<std::string>;  // a credential: never log it

    static constexpr const char* cGamesLiteScope = "games_lite";

    virtual ~IGamesPlatform() = default;

    virtual void Activate(const GamesPlatformConfig& config) = 0;

    // None while the player is signed out.
    virtual std::optional<GamesUser> LocalUser() const = 0;
    // Lets the next sign-in prompt, although the player has declined before.
    virtual void AskForSignInScreen() = 0;
    virtual void Authenticate(SignInInteractivity interactivity,
                              std::function<void(const SignInStatus&)> onDone) = 0;
    virtual void SignOut() = 0;

    // The one that came with the sign-in.
    virtual AuthCode ServerAuthCode() const = 0;
    // Without a new sign-in.
    virtual void GetAnotherServerAuthCode(std::function<void(const AuthCode&)> onDone) = 0;

    // The friends' ids; none after a failure.
    virtual void LoadFriends(std::function<void(const std::optional<std::vector<std::string>>&)> onDone) = 0;
};

}  // namespace Platform
