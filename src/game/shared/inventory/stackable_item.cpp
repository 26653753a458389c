/*
 * Keeps the amounts of counted items within the range of int and tells subscribers when they
 * change. A negative amount can exist only between construction or Negate and the next
 * ChangeAmount.
 */
#include "game/shared/inventory/stackable_item.h"

#include "engine/log/logger.h"
#include "game/shared/inventory/token_entries.h"

namespace Tindra {
namespace {

const Engine::Logger cLog{"StackableItem"};

}  // namespace

MSConfigGame::TokenRewardEntry StackableItem::TokenRewardEntry() const {
    // Widened first, because the lowest int has no positive counterpart in int.
    return MakeTokenEntry(_name, static_cast<std::uint32_t>(std::abs(std::int64_t{_amount})));
}

void StackableItem::ChangeAmount(int amount, bool notify) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped: 5 and -8 give 0.
    const int newAmount = ToAmount(std::int64_t{_amount} + amount);
    if (newAmount == _amount) return;
    cLog.Debug("StackableItem {0}:{1} is changed to {2}", _name, _amount, newAmount);
    _amount = newAmount;
    if (notify) ForceInvokeAmountChanged();
}

Engine::Subscription StackableItem::OnAmountChanged(AmountChanged handler) const {
    // Must come before the handler is moved from below.
    handler(*this, _amount);
    return _onAmountChanged.Subscribe(std::move(handler));
}

std::shared_ptr<ItemConsumable> ItemConsumable::AsWands(int amount) {
    return std::make_shared<ItemConsumable>(TokenIds::cWand, amount);
}

std::shared_ptr<ItemConsumable> ItemConsumable::AsHints(int amount) {
    return std::make_shared<ItemConsumable>(TokenIds::cHint, amount);
}

// Reports 1 whatever the amount has become.
MSConfigGame::TokenRewardEntry ItemUniqueNoWatermark::TokenRewardEntry() const {
    return MakeTokenEntry(Name(), 1);
}

}  // namespace Tindra
