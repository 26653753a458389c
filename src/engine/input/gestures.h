// The tap and the long press on the playing field. Fingers that began over the UI make neither.
#pragma once

#include "engine/input/touch_input.h"

namespace Engine {

class TapGesture final : public Component {
public:
    explicit TapGesture(TouchInput& touchInput);

    Event<const Finger&> OnFinger;

private:
    Subscription _tapped;
};

class LongPressGesture final : public Component {
public:
    explicit LongPressGesture(TouchInput& touchInput) : _touchInput(&touchInput) {}

    // Once for a lone finger that has rested for `cLongPressTime`.
    Event<const Finger&> OnFingerDown;

private:
    void OnUpdate() override;

    Handle<TouchInput> _touchInput;
    bool _held = false;
};

}  // namespace Engine
