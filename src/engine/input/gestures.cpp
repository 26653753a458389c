/*
 * Passes on taps as the touch input raises them, and finds long presses by checking the first
 * finger in every update.
 */
#include "engine/input/gestures.h"

#include <utility>

namespace Engine {

TapGesture::TapGesture(TouchInput& touchInput)
    : _tapped(touchInput.OnFingerTap.Subscribe([this](const Finger& finger) {
          if (IsActiveAndEnabled() && !finger.startedOverUi) OnFinger.Raise(finger);
      })) {}

void LongPressGesture::OnUpdate() {
    if (!_touchInput || _touchInput->Fingers().empty()) {
        _held = false;
        return;
    }
    const Finger finger = _touchInput->Fingers().front();
    const bool held = finger.IsResting() && !finger.startedOverUi && finger.age >= cLongPressTime;
    // Raised only as the state turns to held; it can come again after the state has lapsed.
    if (!std::exchange(_held, held) && held) OnFingerDown.Raise(finger);
}

}  // namespace Engine
