/*
 * Places the hint and wand buttons in their HUD slots and wires them to a new controller. One
 * template builds both, so they differ only in slot, name, look and counter type. The counter
 * added to a slot is later fetched from it and passed to the controller, which also gets the
 * field's input, bounds and camera. A tap then runs the controller's matching spend method.
 */
#include "game/colouring/consumables/consumables_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "game/colouring/consumables/ui_consumable_controller.h"
#include "game/colouring/field/field_layout.h"
#include "game/colouring/hud/core_hud_layout.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/consumables/ui_auto_color_widget.h"
#include "game/shared/consumables/ui_consumable.h"

namespace Tindra {
namespace {

using namespace Engine;

// Clear of the buttons in the corners.
constexpr float cNoticeHeight = 88;
// Tight, so that the longer labels leave the icon in view.
constexpr Padding cBadgePadding{3, 0};

template <class Counter>
Button& ConsumableButton(Object& slot, std::string name, const TokenLook& look) {
    auto& button =
        Pin(IconButton(slot, std::move(name), look.icon, {.iconColor = look.color}), Anchor::Center);
    const PillParts badge = CornerBadge(button, "Count");
    badge.root.Get<LinearLayout>().SetPadding(cBadgePadding);
    // The label sits in the badge but the counter sits on the slot, which is where the
    // controller's references are looked up.
    slot.Add<Counter>(badge.label);
    return button;
}

}  // namespace

UIConsumableController& BuildConsumables(const CoreHudParts& hud, const FieldParts& field) {
    // Both buttons come before the controller, because its references fetch the counters that
    // these calls add.
    Button& hint = ConsumableButton<UIConsumableHint>(hud.hintSlot, "Hint", TokenLooks::cHint);
    Button& wand = ConsumableButton<UIConsumableWand>(hud.wandSlot, "Wand", TokenLooks::cWand);
    auto& controller = hud.topRight.Add<UIConsumableController>(
        UIConsumableController::Refs{.inputController = field.input,
                                     .fieldBounds = field.bounds,
                                     .camera = field.camera,
                                     .autoColorWidget = BuildAutoColorWidget(hud.middle, cNoticeHeight),
                                     .hint = hud.hintSlot.Get<UIConsumableHint>(),
                                     .wand = hud.wandSlot.Get<UIConsumableWand>(),
                                     .footerCanvasGroup = hud.footer});
    // The controller keeps both subscriptions, as their handlers hold a reference to it.
    controller.Keep(hint.OnClick.Subscribe([&controller] { controller.TrySpendConsumableHint(); }));
    controller.Keep(wand.OnClick.Subscribe([&controller] { controller.TrySpendConsumableWand(); }));
    return controller;
}

}  // namespace Tindra
