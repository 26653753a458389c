/*
 * Hands a chest's contents to an inventory, and keeps the process-wide set of chest names in use.
 * Names are reserved when a chest is built and freed when the inventory forgets it, so two held
 * chests never share a cache key.
 */
#include "game/shared/inventory/item_chest.h"

#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "frame/analytics/spend_earn_details.h"
#include "frame/locator/process_wide.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/inventory/token_entries.h"

namespace Tindra {
namespace {

using Details = Orvane::BASpendEarnDetails;

struct ReservedChestNames {
    std::unordered_set<std::string> names;
};

std::unordered_set<std::string>& Reserved() {
    return Orvane::ProcessWide<ReservedChestNames>().names;
}

}  // namespace

MSConfigGame::TokenRewardEntry ItemChest::TokenRewardEntry() const {
    return MakeTokenEntry(TokenTypeID(), 1);
}

void ItemChest::Open(PlayerInventory& targetInventory) {
    // The list is emptied before the first item is given, so a second call, even one made by a
    // listener during the loop, gives nothing twice.
    for (const auto& item : std::exchange(_items, {})) {
        targetInventory.PutItem(item, true, Details::earn_cat_open_chest);
    }
    // Once a chest has left the inventory, its name may pass to another.
    if (targetInventory.GetInventoryItem(_name).get() == this) {
        targetInventory.RemoveItem(_name, Details::spend_cat_open_chest);
    }
}

std::string ChestNames::MakeNextChestName(const std::string& prefix) {
    for (int index = 0;; ++index) {
        std::string name = fmt::format("{0}{1}{2}", prefix, ItemChest::cSeparator, index);
        // The insert both tests and reserves the name. With #0 and #2 taken, the next is #1.
        if (Reserved().insert(name).second) return name;
    }
}

void ChestNames::Free(const std::string& name) {
    Reserved().erase(name);
}

void ChestNames::FreeAll() {
    Reserved().clear();
}

}  // namespace Tindra
