// Decides whether a placement may show an ad, by how often its ad type has come up.
#pragma once

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class AdsUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    // An ad type's first check always counts.
    bool CanShowAds(const std::string& placementName, bool increaseCountOnCheck);

private:
    std::uint32_t CountOccasion(const std::string& adsTypeID, bool increaseCount);
};

}  // namespace Orvane
