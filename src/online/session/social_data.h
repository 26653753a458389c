// One identity at a social service, as a sign-in provider returns it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "protocol/namespaces.h"

namespace login {
class GameCenter;
}

namespace Orvane {

// The empty record stands for no identity.
struct SocialData {
    std::string SocialType;
    std::optional<std::string> SocialUserID;
    std::string SocialToken;  // a credential: never log it
    std::shared_ptr<const MSLogin::GameCenter> GC;
    std::optional<std::string> Icon;
    std::string Email;
    std::string Name;

    bool IsFilled() const { return SocialUserID.has_value(); }
};

}  // namespace Orvane
