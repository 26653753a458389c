/*
 * Keeps a list of the fingers that are down, fed by the input events, and derives drags, pinches
 * and taps from it. At the start of a frame the current positions become the previous ones; the
 * events then move, add and remove fingers, and Motion() compares the two positions. Disabling
 * resets both subscriptions and empties the list, so no finger carries over to the next enabling.
 */
#include "engine/input/touch_input.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

bool IsPointOverUi(Vec2 point) {
    return Runtime::Current().Get<EventSystem>().IsOverUi(point);
}

}  // namespace

bool Finger::IsOverUi() const {
    return IsPointOverUi(position);
}

void TouchInput::SetUseTouch(bool use) {
    _useTouch = use;
    DropUnusedFingers();
}

void TouchInput::SetUseMouse(bool use) {
    _useMouse = use;
    DropUnusedFingers();
}

FingerMotion TouchInput::Motion() const {
    std::vector<Finger> fingers = _fingers;
    // What counts is where a finger began: one that came down on the field still drags after it
    // slides over the UI.
    std::erase_if(fingers, [](const Finger& finger) { return finger.startedOverUi; });
    if (fingers.empty()) return {};

    FingerMotion motion{.fingerCount = static_cast<int>(fingers.size())};
    const auto count = static_cast<float>(fingers.size());
    for (const Finger& finger : fingers) {
        motion.center += finger.position / count;
        motion.previousCenter += finger.previousPosition / count;
    }
    // The travel up to the threshold is not made up later: in the frame that passes it, the motion
    // is that frame's step alone.
    if (fingers.size() == 1 && !fingers.front().moved) motion.previousCenter = motion.center;

    float spread = 0;
    float previousSpread = 0;
    for (const Finger& finger : fingers) {
        spread += glm::distance(finger.position, motion.center);
        previousSpread += glm::distance(finger.previousPosition, motion.previousCenter);
    }
    // Spread is the sum of distances from the centre. Two fingers going from 100 to 200 pixels
    // apart go from 50 + 50 to 100 + 100, a scale of 2. A lone finger has no spread and keeps the
    // scale at 1, which also avoids a division by zero.
    if (spread > 0 && previousSpread > 0) motion.pinchScale = spread / previousSpread;
    return motion;
}

float TouchInput::Wheel() const {
    const Input& input = Runtime::Current().Get<Input>();
    if (input.Wheel().y == 0 || !_useMouse || !IsActiveAndEnabled()) return 0;
    return IsPointOverUi(input.PointerPosition()) ? 0 : input.Wheel().y;
}

void TouchInput::OnEnable() {
    Input& input = Runtime::Current().Get<Input>();
    _frameBegan = input.OnFrameBegan.Subscribe([this] { AgeFingers(); });
    _input = input.OnEvent.Subscribe([this](const InputEvent& event) { Process(event); });
}

void TouchInput::OnDisable() {
    _frameBegan = {};
    _input = {};
    _fingers.clear();
}

void TouchInput::AgeFingers() {
    for (Finger& finger : _fingers) {
        finger.previousPosition = finger.position;
        finger.age += Seconds(Time::UnscaledDelta());
    }
}

void TouchInput::DropUnusedFingers() {
    std::erase_if(_fingers, [this](const Finger& finger) { return !Uses(finger.id); });
}

void TouchInput::Process(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == Back || event.kind == Wheel || !Uses(event.pointerId)) return;
    if (event.kind == PointerDown) return AddFinger(event);

    const auto found = std::ranges::find(_fingers, event.pointerId, &Finger::id);
    if (found == _fingers.end()) return;
    const float tapTravel = Runtime::Current().Get<EventSystem>().DragThreshold();
    found->position = event.position;
    // Once set it stays set, so a finger that wanders off and returns to its start is no tap.
    found->moved |= glm::distance(found->position, found->startPosition) > tapTravel;
    if (event.kind == PointerMove) return;

    // The finger leaves the list before the events are raised. Handlers thus find it gone from
    // Fingers(), and get a copy that changes to the list cannot invalidate.
    const Finger finger = *found;
    _fingers.erase(found);
    OnFingerUp.Raise(finger);
    // A cancelled finger raises OnFingerUp above but never a tap.
    if (event.kind == PointerUp && finger.IsResting() && finger.age < cLongPressTime)
        OnFingerTap.Raise(finger);
}

void TouchInput::AddFinger(const InputEvent& event) {
    const Finger finger{.id = event.pointerId,
                        .position = event.position,
                        .previousPosition = event.position,
                        .startPosition = event.position,
                        .startedOverUi = IsPointOverUi(event.position),
                        .accompanied = !_fingers.empty()};
    // Both sides are marked, and the mark outlasts the other finger, so lifting the fingers of a
    // pinch one by one makes no tap.
    for (Finger& other : _fingers) other.accompanied = true;
    _fingers.push_back(finger);
    OnFingerDown.Raise(finger);
}

}  // namespace Engine
