// Turns tokens into inventory items, by their categories in the token table.
#pragma once

#include "game/shared/inventory/inventory_item.h"

namespace config_game {
class Reward;
}
namespace pdata {
class TokenEntry;
}

namespace Tindra {

// A token that makes no item is skipped, with an error unless that is expected. Each chest reserves a name.
InventoryItems BuildInventoryRawTokens(const std::vector<Pdata::TokenEntry>& allTokens, bool noChestInside);
// The same for a reward's tokens.
InventoryItems BuildInventoryItems(const MSConfigGame::Reward& reward, bool noChestInside = false);

}  // namespace Tindra
