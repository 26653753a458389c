// Sign-in providers, and the flows that link their identities to the account.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/session/social_data.h"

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

enum class ForceLinkResult {
    LoginToOtherAccount = 0,
    LinkToThisAccount = 1,
    Cancel = 2,
    LinkOrLoadAccount = 3
};

class ISocialDataProvider {
public:
    virtual ~ISocialDataProvider() = default;

    virtual std::string SocialType() const = 0;
    // Calls back once, with the identity and whether the sign-in succeeded.
    virtual void Login(std::function<void(const SocialData&, bool)> callback, bool silent) = 0;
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

class ISocialService {
public:
    using LinkCallback = std::function<void(const SocialData&, LinkUnlinkResult)>;

    virtual ~ISocialService() = default;

    // The provider to sign in with at start-up; null when there is none.
    virtual ISocialDataProvider* MainSocialDataProvider() const = 0;

    virtual void Link(const SocialData& socialData,
                      std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate,
                      LinkCallback callback) = 0;
};

}  // namespace Orvane
