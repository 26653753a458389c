/*
 * Compares items by the token type of their entries, and folds a repeated one into the item
 * already listed.
 */
#include "game/shared/inventory/reward_utils.h"

#include "game/shared/inventory/stackable_item.h"
#include "game/shared/inventory/token_entries.h"

namespace Tindra {

void RewardUtils::MergeInventoryItems(InventoryItems& rewards, InventoryItemPtr reward) {
    const auto entry = reward->TokenRewardEntry();
    const auto listed = std::ranges::find_if(rewards, [&](const InventoryItemPtr& item) {
        return item->TokenRewardEntry().tokentypeid() == entry.tokentypeid();
    });
    if (listed == rewards.end()) {
        rewards.push_back(std::move(reward));
    } else if (auto* counted = dynamic_cast<StackableItem*>(listed->get())) {
        // Adds the entry's count, which has no sign, to the listed object itself, so others that
        // hold it see the new amount.
        counted->ChangeAmount(ToAmount(entry.count()), false);
    }
}

}  // namespace Tindra
