/*
 * Keeps two lists inside the profile's wallet, one of balances and one of history counts, and
 * finds entries in both by token type id. Reads go through the const wallet and changes through
 * MutableWallet. AddTokenValue raises both lists and SubtractTokenValue only the balance, so
 * spending leaves the history as it was. A token's category is not in the wallet, so the selecting
 * methods look it up in the game configuration.
 */
#include "data/profiles/rules/token_utils.h"

#include "config_game/config_token_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/rules/profiles_container.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/utils/standard_containers_extension.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

using Pdata::TokenEntry;
using TokenList = google::protobuf::RepeatedPtrField<TokenEntry>;

const TokenList& Balances(const ProfilesContainer& container) {
    return container.Wallet().walletinfo().tokens().actualtokens();
}

Pdata::Tokens& MutableTokens(ProfilesContainer& container) {
    return *container.MutableWallet().mutable_walletinfo()->mutable_tokens();
}

// The initial count is for a new entry only; one that is found keeps its own. The reference points
// into the list, so it must not be used after its entry is removed.
TokenEntry& GetOrAdd(TokenList& tokens, const std::string& id, std::uint32_t initialCount = 0) {
    if (TokenEntry* found = FindEntry(tokens, &TokenEntry::tokentypeid, id)) return *found;
    TokenEntry& added = *tokens.Add();
    added.set_tokentypeid(id);
    added.set_count(initialCount);
    return added;
}

std::vector<TokenEntry> SelectByType(const TokenList& tokens, auto isWanted) {
    const auto table = GameConfigsAccessor::Instance()->Tokens();
    std::vector<TokenEntry> selected;
    for (const TokenEntry& token : tokens) {
        const auto* type =
            FindEntry(table->tokentypes(), &MSConfigGame::TokenType::tokentypeid, token.tokentypeid());
        // A token whose type is not in the configuration has no category to test, so it is passed
        // over here while its balance stays in the wallet.
        if (type && isWanted(*type)) selected.push_back(token);
    }
    return selected;
}

}  // namespace

std::uint32_t TokenUtilsImpl::GetTokenCount(const std::string& id) const {
    const TokenEntry* token = FindEntry(Balances(_container), &TokenEntry::tokentypeid, id);
    return token ? token->count() : 0;
}

std::uint32_t TokenUtilsImpl::CalculateTokenLack(const std::string& id, std::uint32_t target) const {
    // The min keeps the unsigned result from wrapping: a target of 10 with 4 held lacks 6, and
    // with 12 held lacks 10 - 10 = 0.
    return target - std::min(target, GetTokenCount(id));
}

std::vector<TokenEntry> TokenUtilsImpl::GetAllTokens() const {
    return SelectByType(Balances(_container), [](const auto&) { return true; });
}

std::vector<TokenEntry> TokenUtilsImpl::GetConsumables() const {
    return SelectByType(Balances(_container),
                        [](const auto& type) { return type.category() == "Consumable"; });
}

TokenEntry& TokenUtilsImpl::GetOrAddTokenEntry(const std::string& id) {
    return GetOrAdd(*MutableTokens(_container).mutable_actualtokens(), id);
}

TokenEntry& TokenUtilsImpl::GetOrAddHistoryTokenEntry(const std::string& id) {
    AddHistoryTokenIfNotPresent();
    return GetOrAdd(*MutableTokens(_container).mutable_historytokens(), id, GetTokenCount(id));
}

void TokenUtilsImpl::AddTokenValue(const std::string& id, std::uint32_t amount,
                                   const BASpendEarnDetails& details) {
    TokenEntry& actual = GetOrAddTokenEntry(id);
    // Must come before the balance is raised, because a new history copies the balance. With 5
    // held and 3 added, it starts at 5 and both reach 8; in the other order it would start at 8
    // and end at 11.
    TokenEntry& history = GetOrAddHistoryTokenEntry(id);
    actual.set_count(AddCounts(actual.count(), amount));
    history.set_count(AddCounts(history.count(), amount));
    OrvaneAnalytics::EarnVirtualCurrency(id, amount, actual.count(), details);
}

void TokenUtilsImpl::SubtractTokenValue(const std::string& id, std::uint32_t amount,
                                        const BASpendEarnDetails& details) {
    TokenEntry& actual = GetOrAddTokenEntry(id);
    // Taking 5 from 3 removes min(3, 5) and leaves 0.
    actual.set_count(actual.count() - std::min(actual.count(), amount));
    OrvaneAnalytics::SpendVirtualCurrency(id, amount, actual.count(), details);
}

void TokenUtilsImpl::SetTokenValue(const std::string& id, std::uint32_t value) {
    GetOrAddTokenEntry(id).set_count(value);
}

void TokenUtilsImpl::RemoveToken(const std::string& id) {
    if (Balances(_container).empty()) return;
    StandardContainersExtension::Remove(*MutableTokens(_container).mutable_actualtokens(),
                                        [&](const TokenEntry& token) { return token.tokentypeid() == id; });
}

void TokenUtilsImpl::AddHistoryTokenIfNotPresent() {
    // The flag only saves a repeated search. It starts false in a new object, and GetOrAdd then
    // finds a marker the wallet already holds instead of adding a second.
    if (_isHistoryTokenPresent) return;
    GetOrAdd(*MutableTokens(_container).mutable_historytokens(), HistoryToken);
    _isHistoryTokenPresent = true;
}

}  // namespace Orvane
