// The client of the backend's login service. It keeps no state: the session acts on its events.
#pragma once

#include "online/session/login_service_interface.h"
#include "online/session/social_data.h"
#include "online/transport/service_abstract.h"

namespace login {
class GetSocialInfoResponse;
class LinkSocialResponse;
class UnlinkSocialResponse;
}  // namespace login

namespace Orvane {

class LoginService final : public ServiceAbstract, public ILoginService {
public:
    static constexpr const char* AuthenticateMethod = "/login/authenticate";
    static constexpr const char* RegisterMethod = "/login/register";
    static constexpr const char* LinkSocialMethod = "/login/LinkSocial";
    static constexpr const char* UnlinkSocialMethod = "/login/UnlinkSocial";
    static constexpr const char* GetSocialInfoMethod = "/login/GetSocialInfo";

    explicit LoginService(const ServiceContext& context);

    // These two go ahead of every call that waits. With a social identity the device token is not sent.
    void Authenticate(const std::string& deviceToken, const SocialData& socialData);
    void Register(const std::string& advertisingId, const SocialData& socialData);

    // One of these two runs at a time; another is refused, and no event follows.
    void LinkSocial(const SocialData& socialData, bool forceLink);
    void UnlinkSocial(const std::string& socialType);

    // Asks which account an identity belongs to.
    void GetSocialInfo(const SocialData& socialData);

    ResultEvent<MSLogin::LinkSocialResponse> OnLinkSocialResult;
    Engine::Event<int, const std::string&, const MSLogin::UnlinkSocialResponse*> OnUnlinkSocialResult;
    Engine::Event<int, const MSLogin::GetSocialInfoResponse*> OnGetSocialResult;

private:
    bool TryBeginLinkChange();

    bool _isLinkChanging = false;
};

}  // namespace Orvane
