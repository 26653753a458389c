// Keeps the sign-in providers, and runs the flows that link their identities to the account.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/session/social_data_provider_interface.h"

namespace profiles {
class GetUsersSettingsResponse_Entry;
}

namespace Orvane {

enum class LinkUnlinkResult {
    AlreadyLinkedToThisAccount = 0,
    LinkedToThisAccount = 1,
    LinkedToOtherAccount = 2,
    Unlinked = 3,
    Failed = 4,
    Canceled = 5,
};

const char* ToString(LinkUnlinkResult result);

enum class ForceLinkResult {
    LoginToOtherAccount = 0,
    LinkToThisAccount = 1,
    Cancel = 2,
    LinkOrLoadAccount = 3
};

// Asked what to do when an identity already belongs to another account.
class ISocialServiceForceLinkDelegate {
public:
    using User = MSProfiles::GetUsersSettingsResponse_Entry;

    virtual ~ISocialServiceForceLinkDelegate() = default;

    // Must answer exactly once.
    virtual void OnForceLinkToThisAccount(const std::string& socialType, const User& currentUser,
                                          const User& otherUser,
                                          std::function<void(ForceLinkResult)> forceLinkAction) = 0;
};

// One link or unlink runs at a time, and another fails at once. Every flow calls back once.
class ISocialService {
public:
    using LinkCallback = std::function<void(const SocialData&, LinkUnlinkResult)>;
    // Without one, an identity of another account cancels the flow.
    using ForceLinkDelegate = std::shared_ptr<ISocialServiceForceLinkDelegate>;

    virtual ~ISocialService() = default;

    // The provider to sign in with at start-up: empty and null when there is none.
    virtual const std::string& MainSocialType() const = 0;
    virtual ISocialDataProvider* MainSocialDataProvider() const = 0;

    // The provider of that type signs in first.
    virtual void Link(const std::string& socialType, ForceLinkDelegate forceLinkDelegate,
                      LinkCallback callback, bool silent) = 0;
    virtual void Link(const SocialData& socialData, ForceLinkDelegate forceLinkDelegate,
                      LinkCallback callback) = 0;
    void Link(const std::string& socialType, const std::string& socialToken, const std::string& socialUserId,
              ForceLinkDelegate forceLinkDelegate, LinkCallback callback) {
        Link({.SocialType = socialType, .SocialUserID = socialUserId, .SocialToken = socialToken},
             std::move(forceLinkDelegate), std::move(callback));
    }
    virtual void Unlink(const std::string& socialType, LinkCallback callback) = 0;

    // A second provider of one type is refused.
    virtual void AddSocialDataProvider(std::unique_ptr<ISocialDataProvider> provider) = 0;
    virtual void RemoveSocialDataProvider(const std::string& socialType) = 0;
    // An empty type leaves none.
    virtual void SetSocialDataProviderAsMain(const std::string& socialType) = 0;
    virtual ISocialDataProvider* GetSocialDataProvider(const std::string& socialType) const = 0;
    virtual std::vector<ISocialDataProvider*> GetAvailableSocialDataProviders() const = 0;
};

}  // namespace Orvane
