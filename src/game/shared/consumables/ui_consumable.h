// The counters of hints and wands, which run up or down to each new count and pulse as they do.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/shared/flying_stars/base_flying_star.h"
#include "game/shared/inventory/inventory_item.h"
#include "game/shared/inventory/token_ids.h"

namespace Engine {
class Text;
}

namespace Tindra {

// Add it to the object that pulses and that stars fly to. It follows the inventory only when it is told to,
// so that a reward shows when its star lands.
class UIConsumableBase : public Engine::Component, public IFlyingStarNotifier {
public:
    explicit UIConsumableBase(Engine::Text& countLabel) : _countLabel(countLabel) {}

    void SyncWithItem();
    void NotifyReceiver() override { SyncWithItem(); }
    // The first count, and any while the counter is inactive, shows at once.
    void UpdateValueTo(int value);
    std::string GetLabelForValue(int value) const;
    // Ends the animations at the newest count.
    void Clear();

    virtual std::string TokenTypeId() const = 0;

protected:
    virtual std::string GetOnZeroLabel() const { return "0"; }

private:
    void OnCreate() override;
    void OnDisable() override { Clear(); }
    void TriggerAnimationIfReady();

    Engine::Text& _countLabel;
    InventoryItemPtr _item;
    std::optional<int> _visualValue;
    Engine::Tween _countAnimation;
    Engine::Tween _pulse;
};

// In the colouring scene, where an empty counter offers an ad.
class UIConsumableCore : public UIConsumableBase {
public:
    using UIConsumableBase::UIConsumableBase;

private:
    std::string GetOnZeroLabel() const final;
    void OnStart() override { SyncWithItem(); }
};

class UIConsumableHint final : public UIConsumableCore {
public:
    using UIConsumableCore::UIConsumableCore;
    std::string TokenTypeId() const override { return TokenIds::cHint; }
};

class UIConsumableWand final : public UIConsumableCore {
public:
    using UIConsumableCore::UIConsumableCore;
    std::string TokenTypeId() const override { return TokenIds::cWand; }
};

// Outside the top bar, where none is a plain 0. Their owner syncs these two.
class UIConsumableMetaHint final : public UIConsumableBase {
public:
    using UIConsumableBase::UIConsumableBase;
    std::string TokenTypeId() const override { return TokenIds::cHint; }
};

class UIConsumableMetaWand final : public UIConsumableBase {
public:
    using UIConsumableBase::UIConsumableBase;
    std::string TokenTypeId() const override { return TokenIds::cWand; }
};

}  // namespace Tindra
