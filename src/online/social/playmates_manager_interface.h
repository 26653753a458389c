// The player's friends as last fetched, and the calls that change them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace playmates {
class Friend;
}

namespace Orvane {

enum class ServiceType { None = 0, Invites = 1, Friends = 2, Notifications = 3, Chats = 4 };

class IPlaymatesManager {
public:
    virtual ~IPlaymatesManager() = default;

    virtual const std::vector<MSPlaymates::Friend>& Friends() const = 0;

    // From then on the list is fetched whenever the server tells of a change.
    virtual void Init() = 0;
    // False while a fetch is under way.
    virtual bool GetFriends() = 0;
    // Each fetches the list once it has succeeded.
    virtual void FriendsAdd(const std::vector<std::string>& userIds) = 0;
    virtual void FriendsRemove(const std::vector<std::string>& userIds) = 0;
    virtual void FriendsAddByInviteCode(const std::string& inviteCode) = 0;
    virtual void Dispose() = 0;

    Engine::Event<> OnFriendListUpdated;
    Engine::Event<ServiceType, int, const std::string&> OnFriendsManagerError;  // with the code and a message
    Engine::Event<> OnFriendsAddByInviteCodeDone;
};

}  // namespace Orvane
