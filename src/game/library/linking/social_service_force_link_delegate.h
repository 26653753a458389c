// Lets the player choose when an identity belongs to another account: this game, the saved one, or neither.
#pragma once

#include "online/session/social_service_interface.h"

// The start-up has a delegate of the same name, which does not ask.
namespace Tindra::Linking {

class SocialServiceForceLinkDelegate final : public Orvane::ISocialServiceForceLinkDelegate {
public:
    void OnForceLinkToThisAccount(const std::string& socialType, const User& currentUser,
                                  const User& otherUser,
                                  std::function<void(Orvane::ForceLinkResult)> forceLinkAction) override;
};

}  // namespace Tindra::Linking
