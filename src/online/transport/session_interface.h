// Who is signed in, and the tokens that prove it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace login {
class RegisterResponse;
}

namespace Orvane {

class ISocialDataProvider;
class ISocialServiceForceLinkDelegate;

class ISession {
public:
    virtual ~ISession() = default;

    // Both tokens are credentials: never log them. The session token is empty until a sign-in succeeds.
    virtual const std::string& SessionToken() const = 0;
    virtual const std::string& DeviceToken() const = 0;
    virtual const std::string& UserID() const = 0;
    // Empty for an account without a social identity.
    virtual const std::string& SocialType() const = 0;

    // Without a provider it signs in by the device token, or registers when there is none.
    virtual void InitSession(ISocialDataProvider* socialDataProvider,
                             std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate,
                             bool forceRegistration) = 0;
    // Signs in again. Every call sends a request of its own, ahead of all that wait.
    virtual void RefreshSession() = 0;

    Engine::Event<const MSLogin::RegisterResponse&> OnSessionRegisterEvent;
};

}  // namespace Orvane
