/*
 * Moves the camera by working off `_remaining`, the way it still has to go in world units. Fingers
 * add to it, a fling adds a last stretch on release, and `MoveTo` replaces it. Each late update
 * reads the fingers first and then covers a share of the way, so a finger's motion shows in the
 * same frame.
 */
#include "engine/input/drag_camera.h"

#include "engine/core/runtime.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/smooth_damp.h"

namespace Engine {
namespace {

constexpr float cTravelDamping = 10;
// How quickly the fling's speed forgets what the fingers did earlier.
constexpr float cVelocityDamping = 25;
constexpr float cArrivedPixels = 0.25f;

}  // namespace

void DragCamera::MoveTo(Vec2 position) {
    _remaining = position - _camera.GetTransform().Position();
    _damping = cTravelDamping;
    _isTravelling = true;
    _isDragging = false;
}

void DragCamera::OnLateUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    ReadFingers(deltaTime);

    const bool isMoving = _remaining != Vec2(0);
    if (isMoving) {
        const float pixel = _camera.ScreenToWorld({1, 0}).x - _camera.ScreenToWorld({0, 0}).x;
        // A share of the rest never uses it up, so below a quarter of a pixel the whole rest is
        // taken. That makes `_remaining` exactly zero, and the stop event follows in the next
        // frame.
        const bool arrives = glm::length(_remaining) < cArrivedPixels * pixel;
        const Vec2 step = _remaining * (arrives ? 1 : DampingShare(_damping, deltaTime));
        _remaining -= step;
        _camera.GetTransform().SetPosition(_camera.GetTransform().Position() + step);
    }
    if (std::exchange(_wasMoving, isMoving) && !isMoving) OnCameraMoveStop.Raise();
}

void DragCamera::OnDisable() {
    // Clearing `_wasMoving` too keeps a stop event from being raised after the component is
    // enabled again.
    _remaining = {0, 0};
    _isDragging = _isTravelling = _wasMoving = false;
}

void DragCamera::ReadFingers(float deltaTime) {
    const FingerMotion motion = _touchInput.Motion();
    if (motion.fingerCount == 0) {
        if (std::exchange(_isDragging, false) && _settings.inertia > 0) {
            // With a velocity of 300 and an inertia of 0.5 the glide covers 150 at a damping of 2,
            // so it starts at about 150 * 2 = 300, the finger's own speed.
            _remaining += _fingerVelocity * _settings.inertia;
            _damping = 1 / _settings.inertia;
        }
        return;
    }

    // Previous minus current: a finger going right moves the camera left, and the world stays
    // under the finger.
    const Vec2 step = (_camera.ScreenToWorld(motion.previousCenter) - _camera.ScreenToWorld(motion.center)) *
                      _settings.sensitivity;
    if (!_isDragging) {
        // A finger at rest catches a glide, but only one that moves calls off a journey.
        if (step != Vec2(0)) _isTravelling = false;
        if (!_isTravelling) _remaining = {0, 0};
        if (step == Vec2(0)) return;
        _isDragging = true;
        _fingerVelocity = {0, 0};
    }
    _remaining += step;
    _damping = _settings.damping;
    // The end of a pinch is no fling.
    if (motion.fingerCount > 1) {
        _fingerVelocity = {0, 0};
    } else if (deltaTime > 0) {
        _fingerVelocity = Lerp(_fingerVelocity, step / deltaTime, DampingShare(cVelocityDamping, deltaTime));
    }
}

}  // namespace Engine
