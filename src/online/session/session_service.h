// Decides how to sign in, takes the tokens from the answer and keeps the lasting ones.
#pragma once

#include "engine/tasks/task_scope.h"
#include "online/session/social_service_interface.h"
#include "online/transport/session_interface.h"

namespace login {
class AuthResponse;
}

namespace Orvane {

class LoginService;

// It never retries by itself: whoever hears of a failure decides.
class SessionService final : public ISession {
public:
    SessionService();

    void SetAuth(LoginService& loginService);
    void SetSocial(ISocialService& socialService) { _socialService = &socialService; }
    void Dispose();

    const std::string& SessionToken() const override { return _sessionToken; }
    const std::string& DeviceToken() const override { return _deviceToken; }
    const std::string& UserID() const override { return _userId; }
    const std::string& SocialType() const override { return _socialType; }
    const std::string& SocialUserID() const { return _socialUserId; }

    void InitSession(ISocialDataProvider* socialDataProvider,
                     std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate,
                     bool forceRegistration) override;
    void RefreshSession() override { AuthorizeWithSocialData({}); }

    // After every sign-in: its social type (empty for the device's), whether it succeeded, and its code.
    Engine::Event<const std::string&, bool, int> OnSessionInfoResult;
    // The identity that a sign-in starts with.
    Engine::Event<const SocialData&> OnSocialDataInfoResult;

private:
    using Text = const std::string&;

    void AuthorizeWithSocialData(const SocialData& socialData);
    void OnLinkFlowEnded(const SocialData& socialData, LinkUnlinkResult result);
    void OnAuthenticateResult(int code, Text socialType, Text socialUserId,
                              const MSLogin::AuthResponse* response);
    void OnRegisterResult(int code, Text socialType, Text socialUserId,
                          const MSLogin::RegisterResponse* response);
    void OnLinkSocialResult(int code, Text socialType, Text socialUserId);
    void OnUnlinkSocialResult(int code, Text socialType);
    void StoreIdentity(Text socialType, Text socialUserId);
    void UpdateTokensInAppStorage() const;

    std::string _sessionToken;
    std::string _deviceToken;
    std::string _userId;
    std::string _socialType;
    std::string _socialUserId;

    LoginService* _loginService = nullptr;
    ISocialService* _socialService = nullptr;
    std::shared_ptr<ISocialServiceForceLinkDelegate> _forceLinkDelegate;
    Engine::Subscriptions _loginEvents;
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
