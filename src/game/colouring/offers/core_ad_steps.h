// The steps that the colouring scene's ads have in common.
#pragma once

#include "game/shared/ad_display/ad_blackout.h"
#include "game/shared/inventory/inventory_item.h"

namespace Tindra {

// How long the screen stays black after a rewarded ad.
constexpr Engine::Seconds cRewardedBlackoutStay{0.5};

// Asks the player data, and counts the occasion.
bool CanShowAdCounted(const std::string& placementName);

// A rewarded ad's callback, which gives the item even if the scene is gone by then and goes on with `then`.
Orvane::AdDoneCallback PayIfWatched(InventoryItemPtr item, std::string source, Orvane::AdDoneCallback then);

}  // namespace Tindra
