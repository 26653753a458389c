// Signs the player in with the social network, and keeps its long-lived token.
#pragma once

#include "online/social/social_provider_base.h"
#include "online/social/social_type.h"

namespace Engine {
struct HttpResponse;
}

namespace Orvane {

// The network's library must have been initialised, which its analytics tracker does.
class SocialNetworkSocialProvider final : public SocialProviderBase {
public:
    std::string SocialType() const override { return SocialType::Facebook; }

    // Never silent.
    void Login(LoginCallback callback, bool silent) override;
    void Logout() override;

    // The game does not ask this network for friends: all this does is renew a token that is long expired.
    void GetFriends() override;
    // Takes the first page of an answer to such a request. Null is a failure.
    void OnFriendsReceived(const Engine::HttpResponse* response);

private:
    bool IsLoggedIn() const override;

    void ShowLoginDialog();
    void FinishWithAvatar();
    void ExchangeToken();
};

}  // namespace Orvane
