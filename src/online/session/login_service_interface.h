// The answers to the calls that sign a player in.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace login {
class AuthResponse;
class RegisterResponse;
}  // namespace login

namespace Orvane {

class ILoginService {
public:
    // The code; the call's social type and social user id, empty for a device sign-in; the response, null
    // after an error.
    template <class Response>
    using ResultEvent = Engine::Event<int, const std::string&, const std::string&, const Response*>;

    virtual ~ILoginService() = default;

    ResultEvent<MSLogin::AuthResponse> OnAuthenticateResult;
    ResultEvent<MSLogin::RegisterResponse> OnRegisterResult;
};

}  // namespace Orvane
