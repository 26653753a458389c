/*
 * Keeps a cache of held items in step with the wallet in the profiles manager. PutItem changes the
 * wallet first and then the cache, whose events therefore fire with the wallet up to date. Matches
 * take their own path through PutMatch, to the profiles manager and the match provider.
 * SetupWithRealData rebuilds the cache from the wallet and must not touch the wallet itself. Chest
 * names are reserved by the builder or HandleChest, and must be freed whenever a chest leaves the
 * cache.
 */
#include "game/shared/inventory/player_inventory.h"

#include "config_game/config_reward.pb.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/analytics/spend_earn_details.h"
#include "frame/locator/di.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/inventory/invoice_handler.h"
#include "game/shared/inventory/item_builder.h"
#include "pdata/tokens.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;
using Details = BASpendEarnDetails;

const Engine::Logger cLog{"PlayerInventory"};

// Keyed by the plain chest name, without separator and index, and compared in full.
constexpr std::pair<std::string_view, const char*> cSourcesByChestName[] = {
    {"chest_tutorial_match", Details::earn_cat_tutorial_match},
    {"chest_tutorial_match_with_ads", Details::earn_cat_tutorial_match_with_ads},
    {"chest_no_inter_ads", Details::earn_cat_no_inter_ads},
    {"invoice_chest", Details::earn_cat_add_invoice},
    {"chest_common_reward", Details::earn_cat_common_reward},
    {"chest_common_reward_with_ads", Details::earn_cat_common_reward_with_ads},
    {"chest_event", Details::earn_cat_event},
    {"chest_progress", Details::EarnProgressChest},
    {"chest_expand", Details::earn_cat_daily_expand},
    {"chest_mystery_match", Details::earn_cat_mystery_match},
    {"chest_mystery_match_with_ads", Details::earn_cat_mystery_match_with_ads},
    {"chest_daily_match", Details::earn_cat_daily_match},
    {"chest_daily_match_with_ads", Details::earn_cat_daily_match_with_ads},
    {"chest_pack_reward", Details::earn_cat_pack_reward},
};

std::string SourceOf(const std::string& chestName) {
    for (const auto& [name, source] : cSourcesByChestName) {
        if (name == chestName) return source;
    }
    cLog.Error("unknown chest name {0}", chestName);
    // An unknown name costs only the analytics category: the caller still gives the reward, with
    // an empty source.
    return {};
}

// A reward or a price of just this item.
template <class Tokens>
Tokens WorthOf(const IInventoryItem& item) {
    // For a counted item the entry holds the amount without its sign, so the direction must come
    // from the choice between ApplyReward and SubPrice.
    Tokens tokens;
    *tokens.add_tokens() = item.TokenRewardEntry();
    return tokens;
}

void ChangeWallet(const IInventoryItem& item, bool add, const Details& details) {
    auto* profiles = DI::TryGet<IProfilesManager>();
    // Without a profiles manager the wallet is left alone, while the callers still update the
    // cache.
    if (!profiles) return;
    if (add) {
        profiles->ApplyReward(WorthOf<MSConfigGame::Reward>(item), details);
    } else {
        profiles->SubPrice(WorthOf<MSConfigGame::Price>(item), details);
    }
}

void MarkAsNew(const ItemMatch& match) {
    const auto* provider = DI::TryGet<IAppDataProvider>();
    if (provider && provider->Matches()) provider->Matches()->AddMatchFromInternalCache(match.Name());
}

}  // namespace

PlayerInventory::PlayerInventory() : MonoSingleton(true) {}

// Defined here because the header only declares InvoiceHandler, and destroying the unique_ptr
// needs the full type.
PlayerInventory::~PlayerInventory() = default;

void PlayerInventory::SetupWithRealData() {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    if (!profiles || _wasInitializedFromProfile) return;

    // Whatever was given before now is in the wallet too.
    Reset();
    // The names must be freed by Reset before this call, which reserves new ones. Items go
    // straight to the cache, since PutItem would add them to the wallet a second time. Without the
    // Reset, 5 hints given earlier and saved in the wallet would show as 10.
    for (const auto& item : BuildInventoryRawTokens(profiles->GetAllTokens(), false)) {
        if (const auto counted = std::dynamic_pointer_cast<StackableItem>(item)) {
            CacheAmount(counted);
        } else {
            _cache.insert_or_assign(item->Name(), item);
        }
    }
    // Set before the invoices are handled, so that WasInitialized is already true while they are
    // applied.
    _wasInitializedFromProfile = true;
    _invoices = std::make_unique<InvoiceHandler>(*this);
    _invoices->HandleInvoices();
}

void PlayerInventory::Reset() {
    _invoices.reset();
    _cache.clear();
    ChestNames::FreeAll();
    // Lets SetupWithRealData run again; with the flag still set it would return at once.
    _wasInitializedFromProfile = false;
}

// For counted items the sign and `add` must agree. AsHints(-1) with `add` false subtracts a price
// of 1 from the wallet and adds -1 to the cache, so 5 hints become 4 in both.
void PlayerInventory::PutItem(InventoryItemPtr item, bool add, const std::string& source,
                              const std::string& levelName, int selectedColor, bool changeTab) {
    const Details details{
        .Source = source, .ItemName = source, .LevelName = levelName, .SelectedColor = selectedColor};
    if (const auto match = std::dynamic_pointer_cast<ItemMatch>(item)) {
        return PutMatch(match, add, details, changeTab);
    }
    ChangeWallet(*item, add, details);

    // `add` plays no part from here on for a counted item: its signed amount already says which
    // way to go.
    if (const auto counted = std::dynamic_pointer_cast<StackableItem>(item)) return CacheAmount(counted);
    const auto chest = std::dynamic_pointer_cast<ItemChest>(item);
    if (!add) return chest ? WithdrawChest(*chest) : Forget(item->Name());
    _cache.insert_or_assign(item->Name(), item);
    // Raised after the insert, so a listener can already find the chest in the inventory.
    if (chest) OnChestAdd.Raise(chest);
}

void PlayerInventory::PutMatch(const ItemMatchPtr& match, bool add, const Details& details, bool changeTab) {
    if (auto* profiles = DI::TryGet<IProfilesManager>()) {
        const std::string token = match->TokenRewardEntry().tokentypeid();
        if (add) {
            profiles->AddMatch(token);
            OnMatchAdd.Raise(match, changeTab);
            OrvaneAnalytics::EarnVirtualCurrency(token, 1, 1, details);
        } else {
            profiles->SubMatch(token);
            OrvaneAnalytics::SpendVirtualCurrency(token, 1, 0, details);
        }
    }
    // Done even when there is no profiles manager.
    if (add) MarkAsNew(*match);
}

// An item already held keeps its object and only its amount changes, so subscriptions to it go on
// working. Otherwise the object passed in becomes the held one, and later changes show up in
// whatever else still points to it.
void PlayerInventory::CacheAmount(const std::shared_ptr<StackableItem>& item) {
    if (const auto held = std::dynamic_pointer_cast<StackableItem>(GetInventoryItem(item->Name()))) {
        return held->ChangeAmount(item->Amount(), true);
    }
    item->ChangeAmount(0, false);  // taking what was not held leaves 0
    _cache.insert_or_assign(item->Name(), item);
    // The insert itself notifies nobody, and the change above was silent, so handlers already
    // attached to this object are told here.
    item->ForceInvokeAmountChanged();
}

// A chest that was built only to be taken has a fresh name, and stands for the newest held one of its type.
void PlayerInventory::WithdrawChest(const ItemChest& chest) {
    ItemChestPtr taken;
    // Chests come in order of arrival, so the last one of the type wins. With #0 and #1 held, a
    // fresh #2 takes #1. If the chest itself is held, the loop stops there with that very chest as
    // the one taken; the type test must therefore come before the break.
    for (const auto& held : GetAllChests()) {
        if (held->TokenTypeID() == chest.TokenTypeID()) taken = held;
        if (held->Name() == chest.Name()) break;
    }
    // Gives back a fresh name even when there is nothing to take. If the name belongs to the held
    // chest, Forget frees it again, which does nothing.
    ChestNames::Free(chest.Name());
    if (!taken) return;
    taken->Forfeit();
    Forget(taken->Name());
}

void PlayerInventory::RemoveItem(std::string itemKey, const std::string& source) {
    const auto item = GetInventoryItem(itemKey);
    if (!item) return;
    if (!dynamic_cast<ItemMatch*>(item.get())) {
        // The entry carries the whole amount, so removing a stack of 5 subtracts 5 from the
        // wallet.
        ChangeWallet(*item, false, {.ItemName = source});
    } else if (DI::Has<IProfilesManager>()) {
        cLog.Warn("fix me!");
    }
    if (dynamic_cast<IOpenable*>(item.get())) cLog.Info("IOpenable is removed from the Inventory");
    Forget(std::move(itemKey));
}

// Takes the name by value: callers pass the item's own name, and the erase may destroy that item
// before the name is used again.
void PlayerInventory::Forget(std::string name) {
    _cache.erase(name);
    ChestNames::Free(name);
}

void PlayerInventory::HandleReward(const std::string& chestName, const MSConfigGame::Reward& reward,
                                   bool isDirectly) {
    HandleChest(chestName, BuildInventoryItems(reward), isDirectly);
}

void PlayerInventory::HandleChest(const std::string& chestName, InventoryItems inventoryList,
                                  bool isDirectlyNoChest) {
    // Nothing to give means no chest, no reserved name and no save.
    if (inventoryList.empty()) return;
    const std::string source = SourceOf(chestName);
    if (isDirectlyNoChest) {
        for (const auto& item : inventoryList) PutItem(item, true, source);
    } else {
        // The wallet gets just the chest's token here; the contents reach it when the chest is
        // opened.
        const std::string name = ChestNames::MakeNextChestName(chestName);
        PutItem(std::make_shared<ItemChest>(name, std::move(inventoryList)), true, source);
    }
    // One save after all the items, not one for each.
    if (auto* profiles = DI::TryGet<IProfilesManager>()) Start(profiles->SaveAsync({}));
}

InventoryItemPtr PlayerInventory::GetInventoryItem(const std::string& tokenTypeID) const {
    const auto held = _cache.find(tokenTypeID);
    return held == _cache.end() ? nullptr : held->second;
}

std::vector<ItemChestPtr> PlayerInventory::GetAllChests() const {
    return ItemsOfKind<ItemChest>(HeldItems());
}

std::vector<std::shared_ptr<StackableItem>> PlayerInventory::GetStackableItems() const {
    return ItemsOfKind<StackableItem>(HeldItems());
}

// Returns a copy of the pointers, so a caller can give or take items while walking through the
// list.
InventoryItems PlayerInventory::HeldItems() const {
    InventoryItems items;
    for (const auto& [name, item] : _cache) items.push_back(item);
    return items;
}

}  // namespace Tindra
