// The start-up's answer when an identity belongs to another account: sign in to that one, without asking.
#pragma once

#include "online/session/social_service_interface.h"

namespace Tindra {

class SocialServiceForceLinkDelegate final : public Orvane::ISocialServiceForceLinkDelegate {
public:
    void OnForceLinkToThisAccount(const std::string&, const User&, const User&,
                                  std::function<void(Orvane::ForceLinkResult)> forceLinkAction) override {
        forceLinkAction(Orvane::ForceLinkResult::LoginToOtherAccount);
    }
};

}  // namespace Tindra
