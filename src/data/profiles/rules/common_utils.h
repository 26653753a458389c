// Applies rewards and prices, and tells what the player can afford.
#pragma once

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

namespace ConvertUtilsStatic {

// One unit of "money" stands in for one missing token of any type.
inline bool TryConvertTokenToGems(const std::string& /*id*/, std::uint32_t count, std::uint32_t& gemsCount) {
    gemsCount = count;
    return true;
}

}  // namespace ConvertUtilsStatic

class CommonUtilsStatic final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    void AddReward(const MSConfigGame::Reward& reward, const BASpendEarnDetails& details);
    void SubPrice(const MSConfigGame::Price& price, const BASpendEarnDetails& details);

    bool CanBuy(const MSConfigGame::Price& price) const;
    bool CanBuy(const std::string& id, std::uint32_t count) const;

    // With "money" making up for what is missing; the last argument says how much of it that takes.
    bool CanBuyWithExchange(const MSConfigGame::Price& price, std::uint32_t& gemsToExchange) const;
    bool CanBuyWithExchange(const std::string& id, std::uint32_t count, std::uint32_t& gemsCount) const;
};

}  // namespace Orvane
