// What the player inventory holds: a typed mirror of one wallet token.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/namespaces.h"

namespace config_game {
class TokenRewardEntry;
}

namespace Tindra {

class PlayerInventory;

class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;

    // The inventory holds one item for each name.
    virtual const std::string& Name() const = 0;
    // What the item is worth in the player data. To read it, include "config_game/config_reward.pb.h".
    virtual MSConfigGame::TokenRewardEntry TokenRewardEntry() const = 0;
};

using InventoryItemPtr = std::shared_ptr<IInventoryItem>;
using InventoryItems = std::vector<InventoryItemPtr>;

class IOpenable {
public:
    virtual ~IOpenable() = default;

    virtual const InventoryItems& Items() const = 0;
    virtual void Open(PlayerInventory& targetInventory) = 0;
};

class IMatchExpand {
public:
    virtual ~IMatchExpand() = default;

    virtual const std::string& CategoryKey() const = 0;
};

// The items of one kind, in their order.
template <class T>
std::vector<std::shared_ptr<T>> ItemsOfKind(const auto& items) {
    std::vector<std::shared_ptr<T>> found;
    for (const InventoryItemPtr& item : items) {
        if (auto ofKind = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(ofKind));
    }
    return found;
}

}  // namespace Tindra
