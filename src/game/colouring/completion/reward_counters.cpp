/*
 * Whenever the component is enabled, syncs both counters and makes their objects the targets of
 * the stars manager's two core rewards, hint and wand.
 */
#include "game/colouring/completion/reward_counters.h"

#include "game/shared/consumables/ui_consumable.h"
#include "game/shared/flying_stars/flying_stars_manager.h"

namespace Tindra {

void RewardCounters::OnEnable() {
    _hints.SyncWithItem();
    _wands.SyncWithItem();
    FlyingStarsManager& stars = *FlyingStarsManager::Instance();
    stars.MoveTarget(FlyingStarsManager::CoreTargetRewardedHint, _hints.GetObject());
    stars.MoveTarget(FlyingStarsManager::CoreTargetRewardedWand, _wands.GetObject());
}

}  // namespace Tindra
