// A scene's fingers on the playing field, for gestures that belong to no one object: taps, drags, pinches.
#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/seconds.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace Engine {

// A finger that rests for less than this taps; one that rests longer is a long press.
constexpr Seconds cLongPressTime{0.5};

// A finger or the pressed mouse. Positions are screen pixels from the bottom left.
struct Finger {
    int id = cMousePointerId;
    Vec2 position{0};
    Vec2 previousPosition{0};  // At the end of the last frame.
    Vec2 startPosition{0};
    Seconds age{0};  // Unscaled.
    bool startedOverUi = false;
    bool moved = false;        // It has been further from its start than the drag threshold.
    bool accompanied = false;  // Another finger was down at some time with it.

    bool IsResting() const { return !moved && !accompanied; }
    bool IsOverUi() const;
};

// What the fingers that began on the playing field did in this frame: a drag, and with two or more a pinch.
struct FingerMotion {
    int fingerCount = 0;
    Vec2 center{0};
    Vec2 previousCenter{0};
    float pinchScale = 1;  // Above 1 when they spread.
};

// It hears the fingers whatever the event system admits; disable it to switch its gestures off.
class TouchInput final : public Component {
public:
    // Switching a kind off drops its fingers without an event.
    void SetUseTouch(bool use);
    void SetUseMouse(bool use);

    std::span<const Finger> Fingers() const { return _fingers; }

    // A lone finger counts as still until it has moved too far for a tap, so that taps never nudge the view.
    FingerMotion Motion() const;

    // Notches turned in this frame while the mouse was not over the UI.
    float Wheel() const;

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUp;
    // A lone finger lifted soon and close to where it came down, also over the UI.
    Event<const Finger&> OnFingerTap;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Uses(int pointerId) const { return pointerId == cMousePointerId ? _useMouse : _useTouch; }
    void AgeFingers();
    void DropUnusedFingers();
    void Process(const InputEvent& event);
    void AddFinger(const InputEvent& event);

    std::vector<Finger> _fingers;
    bool _useTouch = true;
    bool _useMouse = true;
    Subscription _frameBegan;
    Subscription _input;
};

}  // namespace Engine
