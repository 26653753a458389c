// The marks of the packs whose reward has been claimed.
#pragma once

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class PackUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    bool IsRewardClaimedForPack(const std::string& packId);
    void SetRewardClaimedForPack(const std::string& packId, bool claimed);
};

}  // namespace Orvane
