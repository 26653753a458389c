/*
 * Passes rewards and prices token by token to TokenUtils, and works out whether the player can
 * afford a price, with or without exchanging "money" for what is missing. The questions change no
 * balance. SubPrice makes no affordability check of its own.
 */
#include "data/profiles/rules/common_utils.h"

#include "config_game/config_reward.pb.h"
#include "data/profiles/rules/profiles_container.h"
#include "engine/core/ordered_map.h"

namespace Orvane {
namespace {

constexpr const char* cMoney = "money";

// With 50 tokens in hand, a price that lists 30 and 40 of the same type would pass line by line;
// added up to 70 it fails.
Engine::OrderedMap<std::string, std::uint32_t> SumDuplicatedTokens(const MSConfigGame::Price& price) {
    Engine::OrderedMap<std::string, std::uint32_t> sums;
    for (const auto& token : price.tokens()) {
        std::uint32_t& sum = sums[token.tokentypeid()];
        sum = AddCounts(sum, token.count());
    }
    return sums;
}

}  // namespace

void CommonUtilsStatic::AddReward(const MSConfigGame::Reward& reward, const BASpendEarnDetails& details) {
    for (const auto& token : reward.tokens()) {
        if (token.count() != 0)
            _container.TokenUtils.AddTokenValue(token.tokentypeid(), token.count(), details);
    }
}

void CommonUtilsStatic::SubPrice(const MSConfigGame::Price& price, const BASpendEarnDetails& details) {
    for (const auto& token : price.tokens()) {
        if (token.count() != 0)
            _container.TokenUtils.SubtractTokenValue(token.tokentypeid(), token.count(), details);
    }
}

bool CommonUtilsStatic::CanBuy(const MSConfigGame::Price& price) const {
    for (const auto& [id, count] : SumDuplicatedTokens(price)) {
        if (!CanBuy(id, count)) return false;
    }
    return true;
}

bool CommonUtilsStatic::CanBuy(const std::string& id, std::uint32_t count) const {
    return _container.TokenUtils.GetTokenCount(id) >= count;
}

bool CommonUtilsStatic::CanBuyWithExchange(const MSConfigGame::Price& price,
                                           std::uint32_t& gemsToExchange) const {
    gemsToExchange = 0;
    std::uint32_t moneyNeeded = 0;
    for (const auto& [id, count] : SumDuplicatedTokens(price)) {
        std::uint32_t gems = 0;
        if (!CanBuyWithExchange(id, count, gems)) {
            gemsToExchange = 0;
            return false;
        }
        // "money" in the price is not exchanged for itself: its full amount is set aside and
        // joined with the exchange below. With 12 "money", a price of 10 "money" and 3 missing
        // tokens passes line by line, but needs 13 and is refused.
        if (id == cMoney) {
            moneyNeeded = count;
        } else {
            gemsToExchange = AddCounts(gemsToExchange, gems);
        }
    }
    return CanBuy(cMoney, AddCounts(moneyNeeded, gemsToExchange));
}

// On refusal `gemsCount` still holds the amount that would have been needed.
bool CommonUtilsStatic::CanBuyWithExchange(const std::string& id, std::uint32_t count,
                                           std::uint32_t& gemsCount) const {
    const std::uint32_t lack = _container.TokenUtils.CalculateTokenLack(id, count);
    return ConvertUtilsStatic::TryConvertTokenToGems(id, lack, gemsCount) && CanBuy(cMoney, gemsCount);
}

}  // namespace Orvane
