// The mark that the tutorial's one-time reward has been dealt with.
#pragma once

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class TutorialUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    bool IsRewardGotten();
    void ApplyReward();
};

}  // namespace Orvane
