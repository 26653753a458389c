/*
 * Turns token counts into item objects: each token type is looked up in the config tables, and its
 * category picks the item class. Both entry points make a throwaway builder and run it over their
 * list. An unknown type or category is logged and skipped, so one bad token does not cost the
 * player the rest. A chest token leads back into BuildInventoryItems for the chest's own reward,
 * this time with chests refused. Building a chest reserves its name, which stays taken until
 * ChestNames frees it.
 */
#include "game/shared/inventory/item_builder.h"

#include "config_game/config_chest_types.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_token_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "game/shared/inventory/item_chest.h"
#include "game/shared/inventory/item_match.h"
#include "game/shared/inventory/stackable_item.h"
#include "game/shared/inventory/token_entries.h"
#include "pdata/tokens.pb.h"

namespace Tindra {
namespace {

const Engine::Logger cLog{"PlayerInventory"};

class ItemBuilder final {
public:
    explicit ItemBuilder(bool noChestInside) : _noChestInside(noChestInside) {}

    // Callable only on a temporary, since it moves the list out: one builder serves one call.
    // ToAmount caps the counts, so 3,000,000,000 becomes 2,147,483,647.
    InventoryItems Build(const auto& tokens) && {
        for (const auto& token : tokens) AddToken(token.tokentypeid(), ToAmount(token.count()));
        return std::move(_items);
    }

private:
    template <class Item, class... Args>
    void Add(Args&&... args) {
        _items.push_back(std::make_shared<Item>(std::forward<Args>(args)...));
    }

    void AddToken(const std::string& id, int count) {
        const auto table = _configs->Tokens();
        const auto type = std::ranges::find(table->tokentypes(), id, &MSConfigGame::TokenType::tokentypeid);
        if (type == table->tokentypes().end()) {
            return cLog.Error("unknown token type in profile {0}, lets ignore it", id);
        }
        const std::string& category = type->category();
        // Skipped without an error, unlike a category that is not listed here.
        if (category == "Booster") return;
        if (category == "Chest") return AddChests(id, count);
        if (category == "Cons") return Add<ItemConsumable>(id, count);
        if (category == "Match") return AddMatch(id);
        if (category == "Sys") return AddRight(id, count);
        if (category == "Curr") return Add<ItemCurrency>(id, count);
        cLog.Error("unsupported token type category in profile {0} {1}, lets ignore it", category, id);
    }

    void AddChests(const std::string& id, int count) {
        // Set for the contents of a chest, so nesting stops after one level even if a chest's
        // reward names its own type.
        if (_noChestInside) return cLog.Error("chests inside are not expected {0}, lets ignore it", id);
        const auto chestType = FindChestType(id);
        if (!chestType) return cLog.Error("unsupported token type for chest {0}, lets ignore it", id);
        // A count of 3 gives three chests, such as "chest_small#0" to "chest_small#2" when no name
        // is taken. The contents are built anew for each one, because the inventory may keep a
        // counted item's object and change its amount later.
        for (int i = 0; i < count; ++i) {
            Add<ItemChest>(ChestNames::MakeNextChestName(id), BuildInventoryItems(chestType->reward(), true));
        }
    }

    // Goes from token type to chest type id, then scans the table for that id; a miss at either
    // step gives null. The result carries the table along, as the entry's address points into it.
    Orvane::ConfigPtr<MSConfigGame::ChestType> FindChestType(const std::string& tokenTypeID) const {
        const auto& ids = _configs->TokenTypeToChestTypes();
        const auto id = ids.find(tokenTypeID);
        if (id == ids.end()) return nullptr;
        const auto table = _configs->ConfigChestTypes();
        for (const auto& chestType : table->chesttypes()) {
            if (chestType.chesttypeid() == id->second) return {table, &chestType};
        }
        return nullptr;
    }

    void AddMatch(const std::string& tokenTypeID) {
        const auto& ids = _configs->TokenTypeToMatchTypes();
        const auto id = ids.find(tokenTypeID);
        const auto matchType = id == ids.end() ? nullptr : _configs->FindMatchType(id->second);
        if (!matchType)
            return cLog.Error("unsupported token type for match {0}, lets ignore it", tokenTypeID);
        Add<ItemMatch>(matchType->matchtypeid(), matchType->categoryid());
    }

    void AddRight(const std::string& id, int count) {
        // Both ids make an item named `cNoInterAds`, so their amounts add up under one key in the
        // inventory.
        if (id == TokenIds::cNoInterAds || id == TokenIds::cNoAds) Add<ItemUniqueNoAds>(count);
        if (id == TokenIds::cNoWatermark) Add<ItemUniqueNoWatermark>();
        if (id == TokenIds::cNoBannerAds) Add<ItemUniqueNoBannerAds>(count);
        if (id == TokenIds::cNoRewardedAds) Add<ItemUniqueNoRewardedAds>(count);
    }

    std::shared_ptr<Orvane::GameConfigsAccessor> _configs = Orvane::GameConfigsAccessor::Instance();
    bool _noChestInside;
    InventoryItems _items;
};

}  // namespace

InventoryItems BuildInventoryRawTokens(const std::vector<Pdata::TokenEntry>& allTokens, bool noChestInside) {
    return ItemBuilder(noChestInside).Build(allTokens);
}

InventoryItems BuildInventoryItems(const MSConfigGame::Reward& reward, bool noChestInside) {
    return ItemBuilder(noChestInside).Build(reward.tokens());
}

}  // namespace Tindra
