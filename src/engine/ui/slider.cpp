/*
 * Holds a value clamped to a range and mirrors it in the fill and the knob. Presses and drags
 * become a value through SetValue, which raises the event only on a real change, while
 * SetValueWithoutNotify does the clamping and showing for both.
 */
#include "engine/ui/slider.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Engine {

Slider::Slider(Refs refs) : _refs(std::move(refs)) {
    SetPressedScale(1);
    SetValueWithoutNotify(_min);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Progress is often a quotient, and nothing out of nothing is not a number.
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    if (_refs.fill) _refs.fill->SetFillAmount(NormalizedValue());
    if (_refs.knob) {
        const Vec2 anchor{NormalizedValue(), 0.5f};
        _refs.knob->GetTransform().SetAnchors(anchor, anchor);
    }
}

void Slider::SetRange(float min, float max) {
    _min = min;
    // std::clamp needs its bounds in order, so a maximum below the minimum collapses the range to
    // the minimum.
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Transform& bar = _refs.fill ? _refs.fill->GetTransform() : GetTransform();
    const Rect rect = bar.LocalRect();
    const float x = bar.InverseTransformPoint(event.position).x;
    // A pointer a quarter of the way along the bar gives 25 in a range from 0 to 100.
    SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, x)));
}

}  // namespace Engine
