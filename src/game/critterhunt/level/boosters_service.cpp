/*
 * Keeps a count for each booster and passes a use on to the handler registered for its id. The
 * constructor sets up the ids and handlers, and Initialize then adds what the inventory holds. A
 * use is checked, paid for unless boosters are infinite, and then run as the handler's task.
 */
#include "game/critterhunt/level/boosters_service.h"

#include "config_game/config_reward.pb.h"
#include "frame/analytics/spend_earn_details.h"
#include "game/critterhunt/level/booster_handler.h"
#include "game/shared/inventory/player_inventory.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

BoostersService::BoostersService(const std::vector<IBoosterHandler*>& handlers)
    : _boostersConsumablesMapping{{BoosterIds::cHint, TokenIds::cHint},
                                  {BoosterIds::cBone, TokenIds::cBone}} {
    // Gives each mapped id an entry from the start, because operator[] and RemoveBooster look it
    // up with at(), which throws for a missing key.
    for (const auto& [id, consumable] : _boostersConsumablesMapping) _boosters.try_emplace(id);
    for (IBoosterHandler* handler : handlers) {
        if (!_registeredHandlers.try_emplace(handler->BoosterId(), handler).second) {
            throw std::logic_error("Two handlers for the booster " + handler->BoosterId());
        }
    }
}

void BoostersService::Initialize() {
    Counts held;
    for (const auto& [id, consumable] : _boostersConsumablesMapping) {
        if (const auto item = PlayerInventory::Instance()->GetInventoryItem(consumable)) {
            held[id] = static_cast<int>(item->TokenRewardEntry().count());
        }
    }
    Initialize(held);
}

void BoostersService::Initialize(const Counts& boostersCount) {
    // Counts are added to those already held, so initializing twice with 2 hints leaves 4.
    for (const auto& [id, count] : boostersCount) AddBooster(id, count);
}

void BoostersService::AddBooster(const std::string& id, int count) {
    auto& held = _boosters[id];
    held.Set(held.Value() + count);
}

void BoostersService::RemoveBooster(const std::string& id, int count) {
    if (!_boostersConsumablesMapping.contains(id)) return;
    // The inventory is charged by putting in a negative amount: removing 1 puts in -1.
    PlayerInventory::Instance()->PutItem(
        std::make_shared<ItemConsumable>(_boostersConsumablesMapping.at(id), -count), false,
        BASpendEarnDetails::spend_cat_cons_in_hog);
    auto& held = _boosters.at(id);
    // The count stops at zero: holding 1 and removing 3 gives max(-2, 0), which is 0.
    held.Set(std::max(held.Value() - count, 0));
}

Task<> BoostersService::UseBooster(const std::string& boosterId, const std::string& boosterCost) {
    if (!CanUseBooster(boosterId)) return {};
    IBoosterHandler& handler = *_registeredHandlers.at(boosterId);
    // Asked before the payment, because a busy handler ignores the call and the booster would be
    // spent for nothing.
    if (handler.IsBusy()) return {};
    if (!_isBoostersInfinite.Value()) RemoveBooster(boosterId, 1);
    return handler.UseBooster(boosterCost);
}

bool BoostersService::CanUseBooster(const std::string& boosterId) {
    return _registeredHandlers.contains(boosterId) && _registeredHandlers.at(boosterId)->CanUse();
}

}  // namespace Tindra
