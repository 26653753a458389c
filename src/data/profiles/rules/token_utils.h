// The wallet's token balances, with the running total of all that was ever earned.
#pragma once

#include <vector>

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class TokenUtilsImpl final : public ProfileRule {
public:
    // The entry that marks a wallet's history as begun.
    static constexpr const char* HistoryToken = "history_token";

    using ProfileRule::ProfileRule;

    std::uint32_t GetTokenCount(const std::string& id) const;
    std::uint32_t CalculateTokenLack(const std::string& id, std::uint32_t target) const;
    // Only the token types that the configuration lists.
    std::vector<Pdata::TokenEntry> GetAllTokens() const;
    std::vector<Pdata::TokenEntry> GetConsumables() const;

    // The entries inside the wallet. A history starts from the balance held at that moment.
    Pdata::TokenEntry& GetOrAddTokenEntry(const std::string& id);
    Pdata::TokenEntry& GetOrAddHistoryTokenEntry(const std::string& id);

    // Both are reported to analytics. A balance never falls below zero.
    void AddTokenValue(const std::string& id, std::uint32_t amount, const BASpendEarnDetails& details);
    void SubtractTokenValue(const std::string& id, std::uint32_t amount, const BASpendEarnDetails& details);

    // Neither is reported, nor touches the history.
    void SetTokenValue(const std::string& id, std::uint32_t value);
    void RemoveToken(const std::string& id);

private:
    void AddHistoryTokenIfNotPresent();

    bool _isHistoryTokenPresent = false;
};

}  // namespace Orvane
