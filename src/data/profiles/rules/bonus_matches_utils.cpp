/*
 * Keeps the wallet's list of owned pictures, adding at most one entry per picture. Callers pass a
 * token type, which the configuration turns into a match type id; a token that leads to no match
 * leaves the list as it was.
 */
#include "data/profiles/rules/bonus_matches_utils.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/rules/profiles_container.h"
#include "frame/time/time_data.h"
#include "frame/utils/standard_containers_extension.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

using MSPData::BonusMatchEntry;

std::string MatchOfToken(const std::string& matchToken) {
    return StandardContainersExtension::TryFind(GameConfigsAccessor::Instance()->TokenTypeToMatchTypes(),
                                                matchToken);
}

}  // namespace

void BonusMatchesUtilsImpl::AddMatch(const std::string& matchToken) {
    auto& owned = *_container.MutableWallet().mutable_bonusmatches()->mutable_bonusmatches();
    const std::string id = MatchOfToken(matchToken);
    // A repeated grant keeps the first entry along with its time of receipt.
    if (id.empty() || FindEntry(owned, &BonusMatchEntry::matchtypeid, id)) return;
    BonusMatchEntry& added = *owned.Add();
    added.set_matchtypeid(id);
    added.set_receivedat(TimeData::ServerUnixTimeNow());
}

void BonusMatchesUtilsImpl::SubMatch(const std::string& matchToken) {
    auto& owned = *_container.MutableWallet().mutable_bonusmatches()->mutable_bonusmatches();
    const std::string id = MatchOfToken(matchToken);
    if (id.empty()) return;
    // Ownership is not a count: after two grants of one picture, a single removal takes it away.
    StandardContainersExtension::Remove(
        owned, [&](const BonusMatchEntry& entry) { return entry.matchtypeid() == id; });
}

std::vector<BonusMatchEntry> BonusMatchesUtilsImpl::GetBonusMatches() const {
    const auto& owned = _container.Wallet().bonusmatches().bonusmatches();
    // Copies the entries, so the result stays valid when the wallet changes.
    return {owned.begin(), owned.end()};
}

}  // namespace Orvane
