// Adds, removes, blocks and lists friends and recent playmates. It keeps nothing itself.
#pragma once

#include "online/services/playmates_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class PlaymatesService final : public ServiceAbstract, public IPlaymatesService {
public:
    static constexpr const char* FriendsAddFromNetworksMethod = "/playmates/FriendsAddFromNetworks";
    static constexpr const char* FriendsAddMethod = "/playmates/FriendsAdd";
    static constexpr const char* FriendsAddByInviteCodesMethod = "/playmates/FriendsAddByInviteCodes";
    static constexpr const char* FriendsRemoveMethod = "/playmates/FriendsRemove";
    static constexpr const char* FriendsBlockMethod = "/playmates/FriendsBlock";
    static constexpr const char* FriendsListMethod = "/playmates/FriendsList";
    static constexpr const char* RecentsRemoveMethod = "/playmates/RecentsRemove";
    static constexpr const char* RecentsListMethod = "/playmates/RecentsList";

    explicit PlaymatesService(const ServiceContext& context);

    void FriendsAddFromNetworks(const std::string& socialType, const std::vector<std::string>& friends,
                                ResponseCallback<MSPlaymates::FriendsAddResponse> callback) override;
    void FriendsAddByInviteCodes(
        const std::vector<std::string>& inviteCodes,
        ResponseCallback<MSPlaymates::FriendsAddByInviteCodesResponse> callback) override;
    void FriendsAdd(const std::vector<std::string>& friends,
                    ResponseCallback<MSPlaymates::FriendsAddResponse> callback) override;
    void FriendsRemove(const std::vector<std::string>& friends,
                       ResponseCallback<MSPlaymates::FriendsRemoveResponse> callback) override;
    void FriendsBlock(const std::vector<std::string>& friends,
                      ResponseCallback<MSPlaymates::FriendsBlockResponse> callback) override;
    void FriendsList(bool inDetails, ResponseCallback<MSPlaymates::FriendsListResponse> callback) override;
    void RecentsRemove(const std::vector<std::string>& recentIDs,
                       ResponseCallback<MSPlaymates::RecentsRemoveResponse> callback) override;
    void RecentsList(ResponseCallback<MSPlaymates::RecentsListResponse> callback) override;

private:
    template <class Request, class Response>
    void CallForEach(const Operation& operation, std::vector<std::string> users,
                     ResponseCallback<Response> callback);
};

}  // namespace Orvane
