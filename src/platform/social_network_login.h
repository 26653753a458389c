// The social network's sign-in and its graph requests. Callbacks come later, on the frame loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/adapters.h"

namespace Platform {

struct AccessToken {
    std::string token;  // a credential: never log it
    std::string userId;
};

struct GraphAnswer {
    std::string error;  // empty after a success
    std::string body;
};

class ISocialNetworkLogin {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    virtual ~ISocialNetworkLogin() = default;

    // None while the player is signed out.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    // Shows the network's dialog. Only the token tells whether it succeeded: a refusal has no error.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const std::string& error)> onDone) = 0;
    virtual void LogOut() = 0;

    // The query may hold secrets.
    virtual void GraphGet(const std::string& path, const Query& query,
                          std::function<void(const GraphAnswer&)> onDone) = 0;
};

}  // namespace Platform
