/*
 * Keeps the pressed state that pointer events set, and moves a depth between 0 and 1 after it each
 * frame, from which the paint scale follows.
 */
#include "engine/ui/selectable.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

constexpr float cChangeSeconds = 0.1f;

}  // namespace

bool Selectable::IsInteractable() const {
    return _interactable && GroupState::Of(&GetObject()).interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Selectable::OnUpdate() {
    _pressDepth = Approach(_pressDepth, _pressed);
}

void Selectable::OnDisable() {
    _pressed = false;
    _pressDepth = 0;
}

float Selectable::Approach(float value, bool goal) {
    // Linear in unscaled time: a frame of 0.025 s moves the value by 0.25.
    const float step = Time::UnscaledDelta() / cChangeSeconds;
    return Clamp01(goal ? value + step : value - step);
}

}  // namespace Engine
