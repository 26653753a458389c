#include "ui/elements/ui_button.h"

namespace Orvane {

void UIButton::SetAnimation(UIButtonAnimation& animation) {
    _buttonAnimation = animation;
    SetPressedScale(1);
}

void UIButton::OnPointerDown(const Engine::PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    if (_buttonAnimation) _buttonAnimation->PlayPressAnimation();
    OnPressed.Raise();
}

void UIButton::OnPointerUp(const Engine::PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (!IsInteractable()) return;
    if (_buttonAnimation) _buttonAnimation->PlayReleaseAnimation();
    if (!event.cancelled) OnClick.Raise();
}

}  // namespace Orvane
