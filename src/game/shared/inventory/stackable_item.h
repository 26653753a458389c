// The counted items: consumables, currencies and the rights that switch ads or the watermark off.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "game/shared/inventory/inventory_item.h"
#include "game/shared/inventory/token_ids.h"

namespace Tindra {

// One that is handed to the inventory carries a signed amount: positive gives, negative takes.
class StackableItem : public IInventoryItem {
public:
    using AmountChanged = std::function<void(const StackableItem& what, int amount)>;

    const std::string& Name() const final { return _name; }
    // Counts the amount without its sign.
    MSConfigGame::TokenRewardEntry TokenRewardEntry() const override;

    int Amount() const { return _amount; }
    // Adds to the amount, which never falls below 0.
    void ChangeAmount(int amount, bool notify);
    // Turns a gift into the item that takes as much back.
    void Negate() { _amount = -_amount; }

    // Calls the handler at once, and then with every change.
    Engine::Subscription OnAmountChanged(AmountChanged handler) const;
    void ForceInvokeAmountChanged() { _onAmountChanged.Raise(*this, _amount); }

protected:
    StackableItem(std::string name, int amount) : _name(std::move(name)), _amount(amount) {}

private:
    std::string _name;
    int _amount;
    Engine::Event<const StackableItem&, int> _onAmountChanged;
};

class ItemConsumable final : public StackableItem {
public:
    ItemConsumable(std::string name, int amount) : StackableItem(std::move(name), amount) {}

    static std::shared_ptr<ItemConsumable> AsWands(int amount);
    static std::shared_ptr<ItemConsumable> AsHints(int amount);

    bool IsWand() const { return Name() == TokenIds::cWand; }
    bool IsHint() const { return Name() == TokenIds::cHint; }
};

class ItemCurrency final : public StackableItem {
public:
    ItemCurrency(std::string name, int amount) : StackableItem(std::move(name), amount) {}
};

class ItemUniqueNoAds final : public StackableItem {
public:
    explicit ItemUniqueNoAds(int amount) : StackableItem(TokenIds::cNoInterAds, amount) {}
};

class ItemUniqueNoBannerAds final : public StackableItem {
public:
    explicit ItemUniqueNoBannerAds(int amount) : StackableItem(TokenIds::cNoBannerAds, amount) {}
};

class ItemUniqueNoRewardedAds final : public StackableItem {
public:
    explicit ItemUniqueNoRewardedAds(int amount) : StackableItem(TokenIds::cNoRewardedAds, amount) {}
};

class ItemUniqueNoWatermark final : public StackableItem {
public:
    ItemUniqueNoWatermark() : StackableItem(TokenIds::cNoWatermark, 1) {}

    MSConfigGame::TokenRewardEntry TokenRewardEntry() const override;
};

}  // namespace Tindra
