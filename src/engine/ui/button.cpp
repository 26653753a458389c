/*
 * Passes a pointer click on as an event, but only while the control is interactable.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace Engine
