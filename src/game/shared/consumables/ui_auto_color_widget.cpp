/*
 * Fades a notice in, holds it and fades it out, about 2.6 seconds in all, then deactivates it. The
 * two named variants only choose the text before they call Show.
 */
#include "game/shared/consumables/ui_auto_color_widget.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cFadeIn = 0.2s;
constexpr Seconds cStay = 2s;
constexpr Seconds cFadeOut = 0.4s;

}  // namespace

void UIAutoColorWidget::OnCreate() {
    _refs.group.SetAlpha(0);
    _refs.group.GetObject().SetActive(false);
}

void UIAutoColorWidget::ShowAsInitial() {
    _refs.label.SetKey("popup_switch_color_initial");
    Show();
}

void UIAutoColorWidget::ShowAsHintConsumable() {
    _refs.label.SetKey("popup_switch_color_consumable");
    Show();
}

void UIAutoColorWidget::Show() {
    // The old run must end first, or its fade and its completion could hide the notice that has
    // just been shown again.
    _sequence.Stop();
    _refs.group.GetObject().SetActive(true);
    _refs.group.SetAlpha(0);
    _sequence = Sequence::Create(*this)
                    .Chain(Tween::Alpha(_refs.group, 1, {cFadeIn, Ease::InSine}))
                    .ChainDelay(cStay)
                    .Chain(Tween::Alpha(_refs.group, 0, {cFadeOut, Ease::OutSine}));
    _sequence.OnComplete(*this, [this] { _refs.group.GetObject().SetActive(false); });
}

}  // namespace Tindra
