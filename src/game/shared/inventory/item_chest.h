// A chest with the items that it will give, and the names that tell chests of one type apart.
#pragma once

#include "game/shared/inventory/inventory_item.h"

namespace Tindra {

// Named by its token type, the separator and an index: "chest_small#0".
class ItemChest final : public IInventoryItem, public IOpenable {
public:
    static constexpr char cSeparator = '#';

    ItemChest(std::string name, InventoryItems items) : _name(std::move(name)), _items(std::move(items)) {}

    const std::string& Name() const override { return _name; }
    std::string TokenTypeID() const { return _name.substr(0, _name.find(cSeparator)); }
    MSConfigGame::TokenRewardEntry TokenRewardEntry() const override;

    const InventoryItems& Items() const override { return _items; }
    // Gives the items and takes the chest. It is empty from then on.
    void Open(PlayerInventory& targetInventory) override;
    // For a chest that is taken back while a window may still be offering it.
    void Forfeit() { _items.clear(); }

private:
    std::string _name;
    InventoryItems _items;
};

using ItemChestPtr = std::shared_ptr<ItemChest>;

// The names in use. They are never stored: each start numbers the chests from 0 again.
namespace ChestNames {

// With the smallest index that is free for the prefix.
std::string MakeNextChestName(const std::string& prefix);
void Free(const std::string& name);
void FreeAll();

}  // namespace ChestNames
}  // namespace Tindra
