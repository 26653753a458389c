// A picture as an item, named by its id.
#pragma once

#include "game/shared/inventory/inventory_item.h"

namespace Tindra {

class ItemMatch final : public IInventoryItem, public IMatchExpand {
public:
    ItemMatch(std::string matchTypeID, std::string categoryKey)
        : _name(std::move(matchTypeID)), _categoryKey(std::move(categoryKey)) {}

    const std::string& Name() const override { return _name; }
    const std::string& CategoryKey() const override { return _categoryKey; }
    // Its token type is empty when the catalogue lacks the picture.
    MSConfigGame::TokenRewardEntry TokenRewardEntry() const override;

private:
    std::string _name;
    std::string _categoryKey;
};

using ItemMatchPtr = std::shared_ptr<ItemMatch>;

}  // namespace Tindra
