/*
 * Recolours the button for its state and plays a short pop when it is selected.
 */
#include "game/library/tabs/ui_feature_toggle_button.h"

#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"
#include "game/shared/styles/ui_style.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cPopScale = 1.3f;
constexpr Seconds cPopTime = 0.66s;

}  // namespace

void UIFeatureToggleButton::SetSelectedState(bool isSelected) {
    const Color color = UIStyle::ColorForGroup(isSelected ? StyledColorGroup::PurpleSelected
                                                          : StyledColorGroup::PurpleDeselected);
    // The label follows the style group in both states, while an unselected image is muted
    // instead.
    _refs.image.SetColor(isSelected ? color : Theme::cMuted);
    _refs.label.SetColor(color);
    if (isSelected) SelectedAnimation();
}

void UIFeatureToggleButton::SelectedAnimation() {
    // A running pop must end first, or it would fight over the scale set next.
    _tween.Stop();
    _refs.container.SetScale(cPopScale);
    _tween = Tween::Scale(_refs.container, 1, {cPopTime, Ease::OutQuint});
}

}  // namespace Tindra
