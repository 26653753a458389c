// Gathers rewards into a list that names each token type once.
#pragma once

#include "game/shared/inventory/inventory_item.h"

namespace Tindra::RewardUtils {

// A counted item that is listed already grows, silently; a second of any other kind is dropped.
void MergeInventoryItems(InventoryItems& rewards, InventoryItemPtr reward);

}  // namespace Tindra::RewardUtils
