/*
 * Reacts to each chest added to the inventory by looking through the held ones, and either opens a
 * chest directly or queues the rewards window for it. The set of offered chests keeps one chest
 * from being queued twice.
 */
#include "game/shared/rewards/automatic_chest_opener.h"

#include "data/configs/game_configs_accessor.h"
#include "frame/app/app_data.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

// Only a chest that holds a picture can open without the window, and then only if the constant is
// not 1 or this is the first launch.
bool OpensUnasked(const ItemChest& chest) {
    if (ItemsOfKind<ItemMatch>(chest.Items()).empty()) return false;
    return Orvane::GameConfigsAccessor::GetIntConstant("chests_expand_reward_window_enabled", 1) != 1 ||
           Orvane::CurrentAppData().IsFirstLaunch() == 1;
}

}  // namespace

void AutomaticChestOpener::OnStart() {
    Keep(PlayerInventory::Instance()->OnChestAdd.Subscribe(
        [this](const ItemChestPtr&) { CheckForAvailableChestsToOpen(); }));
}

void AutomaticChestOpener::CheckForAvailableChestsToOpen() {
    PlayerInventory& inventory = *PlayerInventory::Instance();
    for (const ItemChestPtr& chest : inventory.GetAllChests()) {
        if (_offered.contains(chest)) continue;
        // Ends the pass after one chest, and any others wait for a later call.
        return OpensUnasked(*chest) ? chest->Open(inventory) : Offer(chest);
    }
}

void AutomaticChestOpener::Offer(const ItemChestPtr& chest) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // Marked only once a view manager is known, so a chest that could not be queued stays
    // eligible. Hiding the window removes the mark, and a chest still held can be offered again.
    _offered.insert(chest);
    views->QueueView({.viewName = ViewData::Rewards,
                      .value = SignalChestData{chest},
                      .OnHideCallback = Guard([this, chest] { _offered.erase(chest); })});
}

}  // namespace Tindra
