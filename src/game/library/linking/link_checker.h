// Answers whether the player's account is linked to an outside one.
#pragma once

#include "frame/singletons/mono_singleton.h"
#include "online/social/social_type.h"

namespace Tindra {

class LinkChecker final : public Orvane::MonoSingleton<LinkChecker> {
public:
    // Whether that field of the linked-accounts record is filled. False without the player data.
    bool IsSocialNetworkConnected(Orvane::MonoSocialTypeEnum socialType) const;
};

}  // namespace Tindra
