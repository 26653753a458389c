// A sign-in provider: it gets the player's identity and friends from one outside service.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "online/session/social_data.h"

namespace Orvane {

class ISocialDataProvider {
public:
    using LoginCallback = std::function<void(const SocialData&, bool success)>;
    using FriendIds = std::optional<std::vector<std::string>>;

    virtual ~ISocialDataProvider() = default;

    virtual std::string SocialType() const = 0;
    // None until they have been loaded once.
    virtual const FriendIds& FriendsList() const = 0;

    // Calls back once; but never, if a sign-in is under way already.
    virtual void Login(LoginCallback callback, bool silent) = 0;
    virtual void Logout() = 0;
    // Calls back at once.
    virtual void CheckIsLoggedIn(
        const std::function<void(const std::string& socialType, bool)>& callback) = 0;
    virtual void GetFriends() = 0;
    // After each push from the server, for a provider that has to poll.
    virtual void Update() {}
    // A sign-in under way then reports to nobody.
    virtual void Dispose() = 0;

    Engine::Event<> OnFriendsListUpdated;
};

}  // namespace Orvane
