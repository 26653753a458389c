// A value in a range, shown as a bar from left to right, which the player can drag.
#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Image;

// Disabled as a component, it still shows its value but leaves the pointer alone: a progress bar.
class Slider final : public Selectable, public IDragHandler {
public:
    struct Refs {
        Handle<Image> fill;
        // Anchored along its parent's width.
        Handle<Object> knob;
    };

    explicit Slider(Refs refs = {});

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    // From 0 to 1 at first.
    void SetRange(float min, float max);

    Event<float> OnValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Refs _refs;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace Engine
