/*
 * Keeps a counter's label in step with an inventory item. SyncWithItem reads the count,
 * UpdateValueTo runs the label towards it, and each step of that run formats the number and keeps
 * a pulse going. The remembered value is the target of the run, not the number on screen.
 */
#include "game/shared/consumables/ui_consumable.h"

#include <cmath>

#include "data/localization/localization_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/inventory/token_entries.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cAnimationDuration = 0.3s;
constexpr Seconds cPulseDuration = 0.4s;
constexpr float cPulseScale = 1.05f;
constexpr int cMostDigits = 99;
constexpr int cEndless = 10000;

}  // namespace

// A token that the player never had is not in the inventory, and its counter is never synced.
void UIConsumableBase::OnCreate() {
    _countLabel.SetText(GetOnZeroLabel());
}

void UIConsumableBase::SyncWithItem() {
    const PlayerInventory* inventory = PlayerInventory::ExistingInstance();
    if (!inventory || !inventory->WasInitialized()) return;
    // The item is looked up at each sync until it is found, and then kept.
    if (!_item) _item = inventory->GetInventoryItem(TokenTypeId());
    if (_item) UpdateValueTo(ToAmount(_item->TokenRewardEntry().count()));
}

void UIConsumableBase::UpdateValueTo(int value) {
    // The target is stored at once, so repeating a value leaves its run undisturbed. If 8 arrives
    // during a run from 3 to 5, the new run starts from 5.
    const std::optional<int> from = std::exchange(_visualValue, value);
    if (from == value) return;
    _countAnimation.Stop();
    if (!from || !GetObject().IsActiveInHierarchy()) return _countLabel.SetText(GetLabelForValue(value));

    _countAnimation =
        Tween::Custom<double>(*this, *from, value, {cAnimationDuration, Ease::Linear}, [this](double count) {
            _countLabel.SetText(GetLabelForValue(static_cast<int>(std::floor(count))));
            TriggerAnimationIfReady();
        });
}

// 10000 and above show as endless, 100 to 9999 as "99+", and anything below 1 as the label of the
// subclass.
std::string UIConsumableBase::GetLabelForValue(int value) const {
    if (value >= cEndless) return "<size=22><b>∞</b></size>";
    if (value > cMostDigits) return "99+";
    return value < 1 ? GetOnZeroLabel() : std::to_string(value);
}

void UIConsumableBase::TriggerAnimationIfReady() {
    // The count calls this at every step, so without the check the pulse would keep restarting at
    // full size.
    if (_pulse.IsAlive()) return;
    GetTransform().SetScale(cPulseScale);
    _pulse = Tween::Scale(GetTransform(), 1, {cPulseDuration, Ease::OutQuad});
}

void UIConsumableBase::Clear() {
    // Completing the count can run its callback, which may start a pulse, so the pulse is
    // completed second.
    _countAnimation.Complete();
    _pulse.Complete();
}

std::string UIConsumableCore::GetOnZeroLabel() const {
    return fmt::format("<size=12>{0}</size>", Orvane::LocalizationManager::GetText("ad_badge"));
}

}  // namespace Tindra
