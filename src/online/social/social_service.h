// Links and unlinks social identities. It makes no call itself: the login and profiles clients do.
#pragma once

#include "engine/tasks/task_scope.h"
#include "online/session/social_service_interface.h"
#include "online/transport/service_abstract.h"

namespace profiles {
class GetUsersSettingsResponse;
}

namespace Orvane {

class IProfileService;
class LoginService;

// Owns the providers, but only borrows the two clients, which are set after construction.
class SocialService final : public ServiceAbstract, public ISocialService {
public:
    explicit SocialService(const ServiceContext& context,
                           std::unique_ptr<ISocialDataProvider> mainSocialDataProvider = nullptr);

    // Until this is called, links and unlinks are refused with Failed. The client must stay alive
    // until Dispose, which lets go of it.
    void SetAuth(LoginService& loginService) { _loginService = &loginService; }
    // Must be set before a link can meet an identity owned by another user, as OnOwnerFound relies
    // on it.
    void SetProfiles(IProfileService& profilesService) { _profilesService = &profilesService; }
    void Update();
    void Dispose() override;

    const std::string& MainSocialType() const override { return _mainSocialType; }
    ISocialDataProvider* MainSocialDataProvider() const override;

    using ISocialService::Link;
    void Link(const std::string& socialType, ForceLinkDelegate forceLinkDelegate, LinkCallback callback,
              bool silent) override;
    void Link(const SocialData& socialData, ForceLinkDelegate forceLinkDelegate,
              LinkCallback callback) override;
    void Unlink(const std::string& socialType, LinkCallback callback) override;

    void AddSocialDataProvider(std::unique_ptr<ISocialDataProvider> provider) override;
    void RemoveSocialDataProvider(const std::string& socialType) override;
    void SetSocialDataProviderAsMain(const std::string& socialType) override;
    // Null if there is no such provider. The service keeps the ownership, so the pointer is good
    // only until the provider is removed.
    ISocialDataProvider* GetSocialDataProvider(const std::string& socialType) const override;
    std::vector<ISocialDataProvider*> GetAvailableSocialDataProviders() const override;

private:
    // One link or unlink from start to result. At first the social data may hold only the type,
    // until the provider answers.
    struct Flow {
        SocialData socialData;
        ForceLinkDelegate forceLinkDelegate;
        LinkCallback onResult;
    };

    bool TryBegin(Flow flow, std::string_view refusal);
    // These steps, down to End, may run only while _flow is set.
    void FindOwner(const SocialData& socialData, bool success);
    void OnOwnerFound(const std::string& ownerId);
    void OnOwnerNotFound(int code);
    void AskPlayer(const std::string& ownerId, const MSProfiles::GetUsersSettingsResponse* users);
    void OnAnswer(ForceLinkResult answer);
    void LinkToThisAccount(bool forceLink);
    void LoginToOtherAccount();
    void EndWithCode(int code, std::string_view step, LinkUnlinkResult success);
    void End(LinkUnlinkResult result);
    void StopWaiting();

    LoginService* _loginService = nullptr;
    IProfileService* _profilesService = nullptr;
    std::vector<std::unique_ptr<ISocialDataProvider>> _socialDataProviders;
    // Empty when there is no main provider. Holding the type instead of a pointer means that
    // nothing dangles after a removal.
    std::string _mainSocialType;

    // Set by TryBegin and cleared by End or Dispose; while it is set, new flows are refused.
    std::optional<Flow> _flow;
    // A flow waits for one answer at a time: an event of the login client, or a callback.
    Engine::Subscription _awaitedEvent;
    Engine::TaskScope _awaitedCallback;
};

}  // namespace Orvane
