// The client of the backend's friends service.
#pragma once

#include <string>
#include <vector>

#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace playmates {
class FriendsAddByInviteCodesResponse;
class FriendsAddResponse;
class FriendsBlockResponse;
class FriendsListResponse;
class FriendsRemoveResponse;
class RecentsListResponse;
class RecentsRemoveResponse;
}  // namespace playmates

namespace Orvane {

class IPlaymatesService {
public:
    virtual ~IPlaymatesService() = default;

    virtual void FriendsAddFromNetworks(const std::string& socialType,
                                        const std::vector<std::string>& friends,
                                        ResponseCallback<MSPlaymates::FriendsAddResponse> callback) = 0;
    virtual void FriendsAddByInviteCodes(
        const std::vector<std::string>& inviteCodes,
        ResponseCallback<MSPlaymates::FriendsAddByInviteCodesResponse> callback) = 0;
    // A request holds one user, so these three send one for each, in turn, and stop at the first that fails.
    virtual void FriendsAdd(const std::vector<std::string>& friends,
                            ResponseCallback<MSPlaymates::FriendsAddResponse> callback) = 0;
    virtual void FriendsRemove(const std::vector<std::string>& friends,
                               ResponseCallback<MSPlaymates::FriendsRemoveResponse> callback) = 0;
    virtual void FriendsBlock(const std::vector<std::string>& friends,
                              ResponseCallback<MSPlaymates::FriendsBlockResponse> callback) = 0;
    virtual void FriendsList(bool inDetails, ResponseCallback<MSPlaymates::FriendsListResponse> callback) = 0;
    virtual void RecentsRemove(const std::vector<std::string>& recentIDs,
                               ResponseCallback<MSPlaymates::RecentsRemoveResponse> callback) = 0;
    virtual void RecentsList(ResponseCallback<MSPlaymates::RecentsListResponse> callback) = 0;
};

}  // namespace Orvane
