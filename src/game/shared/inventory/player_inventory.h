// The one way to give and take items: it changes the player data, analytics and its own cache in one step.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "frame/singletons/mono_singleton.h"
#include "game/shared/inventory/item_chest.h"
#include "game/shared/inventory/item_match.h"
#include "game/shared/inventory/stackable_item.h"

namespace config_game {
class Reward;
}
namespace Orvane {
struct BASpendEarnDetails;
}

namespace Tindra {

class InvoiceHandler;

class PlayerInventory final : public Orvane::MonoSingleton<PlayerInventory> {
public:
    PlayerInventory();
    ~PlayerInventory() override;

    // Fills the cache from the wallet, once, and then begins to apply the server's invoices.
    void SetupWithRealData();
    // Forgets the wallet and the server, both of which a restart replaces.
    void Reset();
    bool WasInitialized() const { return _wasInitializedFromProfile; }

    // `source` is the earn or spend category. To spend: `PutItem(ItemConsumable::AsHints(-1), false, ...)`.
    void PutItem(InventoryItemPtr item, bool add, const std::string& source,
                 const std::string& levelName = {}, int selectedColor = 0, bool changeTab = true);
    // Takes all that is held under the name.
    void RemoveItem(std::string itemKey, const std::string& source);

    // Both give directly, or else in one chest of that name, and save. The name decides the earn category.
    void HandleReward(const std::string& chestName, const MSConfigGame::Reward& reward, bool isDirectly);
    void HandleChest(const std::string& chestName, InventoryItems inventoryList, bool isDirectlyNoChest);

    // Null when none is held.
    InventoryItemPtr GetInventoryItem(const std::string& tokenTypeID) const;
    bool ContainsItem(const IInventoryItem& item) const { return _cache.contains(item.Name()); }
    // Both are in the order of arrival.
    std::vector<ItemChestPtr> GetAllChests() const;
    std::vector<std::shared_ptr<StackableItem>> GetStackableItems() const;

    Engine::Event<ItemChestPtr> OnChestAdd;
    Engine::Event<ItemMatchPtr, bool /*changeTab*/> OnMatchAdd;

private:
    void PutMatch(const ItemMatchPtr& match, bool add, const Orvane::BASpendEarnDetails& details,
                  bool changeTab);
    void CacheAmount(const std::shared_ptr<StackableItem>& item);
    void WithdrawChest(const ItemChest& chest);
    void Forget(std::string name);
    InventoryItems HeldItems() const;

    Engine::OrderedMap<std::string, InventoryItemPtr> _cache;
    std::unique_ptr<InvoiceHandler> _invoices;
    bool _wasInitializedFromProfile = false;
};

}  // namespace Tindra
