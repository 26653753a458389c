// Signs the player in with the games platform, whose proof of identity is a server authentication code.
#pragma once

#include "engine/net/http_client.h"
#include "online/social/social_provider_base.h"
#include "online/social/social_type.h"

namespace Platform {
struct SignInStatus;
}

namespace Orvane {

class GamesPlatformSocialProvider final : public SocialProviderBase {
public:
    // Activates the platform's client for the whole application.
    GamesPlatformSocialProvider();

    std::string SocialType() const override { return SocialType::GooglePlay; }

    void Login(LoginCallback callback, bool silent) override;
    void Logout() override;
    void GetFriends() override;
    void Dispose() override;

    // After each answer of the platform: success, the status's name, the milliseconds taken, the social type.
    Engine::Event<bool, const std::string&, std::int64_t, const std::string&> OnAuthenticateEvent;

private:
    using Bytes = std::optional<std::string>;

    bool IsLoggedIn() const override;

    void OnAuthenticated(Engine::Seconds start, const Platform::SignInStatus& status);
    void FetchAvatar();
    void FetchCode(Bytes icon);
    void Finish(const Bytes& icon, const std::optional<std::string>& code);

    bool _isFirstLogin = true;
    Engine::HttpCall _avatarCall;
};

}  // namespace Orvane
