/*
 * Finds the match type by the item's name at each call, and turns its token type into an entry
 * with a count of 1.
 */
#include "game/shared/inventory/item_match.h"

#include "config_game/config_matches_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "game/shared/inventory/token_entries.h"

namespace Tindra {

MSConfigGame::TokenRewardEntry ItemMatch::TokenRewardEntry() const {
    const auto matchType = Orvane::GameConfigsAccessor::Instance()->FindMatchType(_name);
    return MakeTokenEntry(matchType ? matchType->tokentypeid() : std::string(), 1);
}

}  // namespace Tindra
