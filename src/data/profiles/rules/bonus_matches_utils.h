// The pictures that the player owns as items.
#pragma once

#include <vector>

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

// A token type that stands for no picture is ignored.
class BonusMatchesUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    void AddMatch(const std::string& matchToken);
    void SubMatch(const std::string& matchToken);
    std::vector<MSPData::BonusMatchEntry> GetBonusMatches() const;
};

}  // namespace Orvane
