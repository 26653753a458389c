/*
 * Turns the frame's finger spread or wheel into a target zoom, eases the camera's size towards it,
 * and shifts the camera so that the focused screen point keeps its world position. Each late
 * update reads gestures, then follows, then reports, so the events carry the size set in that same
 * frame. The steps share the target and an optional focus; without a focus only the size changes,
 * not the position.
 */
#include "engine/input/pinch_camera.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/smooth_damp.h"

namespace Engine {
namespace {

constexpr float cLeastReportedChange = 1e-6f;
constexpr float cArrivedShare = 2e-4f;

}  // namespace

PinchCamera::PinchCamera(Camera& camera, TouchInput& touchInput, PinchSettings settings)
    : _camera(camera),
      _touchInput(touchInput),
      _settings(settings),
      _zoom(camera.OrthographicSize()),
      _reportedZoom(_zoom) {}

void PinchCamera::SetZoom(float zoom) {
    _zoom = std::min(std::max(zoom, _settings.minZoom), _settings.maxZoom);
    _focus.reset();
}

void PinchCamera::SetZoomAtOnce(float zoom) {
    SetZoom(zoom);
    _camera.SetOrthographicSize(_zoom);
}

void PinchCamera::OnLateUpdate() {
    ReadGestures();
    Follow();
    Report();
}

void PinchCamera::ReadGestures() {
    const FingerMotion motion = _touchInput.Motion();
    const float notches = _settings.requiredFingerCount <= 2 ? _touchInput.Wheel() : 0;
    float factor = 1;
    if (motion.fingerCount >= std::max(_settings.requiredFingerCount, 2)) {
        // Fingers spread to twice their distance give a scale of 2 and a factor of 0.5, so a size
        // of 10 heads for 5.
        factor = 1 / motion.pinchScale;
        _focus = motion.center;
    } else if (notches != 0) {
        factor = 1 - _settings.wheelStep * notches;
        _focus = Runtime::Current().Get<Input>().PointerPosition();
    }
    // Also without a gesture, since the limits may have changed.
    _zoom = std::min(std::max(_zoom * factor, _settings.minZoom), _settings.maxZoom);
}

void PinchCamera::Follow() {
    float size =
        Lerp(_camera.OrthographicSize(), _zoom, DampingShare(_settings.damping, Time::UnscaledDelta()));
    // Damping only approaches the target, so the last 0.02 percent is skipped: for a target of 5,
    // a gap under 0.001. An exact arrival is also what releases the focus below.
    if (std::abs(size - _zoom) < _zoom * cArrivedShare) size = _zoom;
    if (!_focus) return _camera.SetOrthographicSize(size);

    const Vec2 before = _camera.ScreenToWorld(*_focus);
    _camera.SetOrthographicSize(size);
    Transform& transform = _camera.GetTransform();
    // The same screen point is converted before and after the resize; moving by the difference
    // puts the old world point back under it.
    transform.SetPosition(transform.Position() + (before - _camera.ScreenToWorld(*_focus)));
    if (size == _zoom) _focus.reset();
}

void PinchCamera::Report() {
    const float size = _camera.OrthographicSize();
    if (std::abs(size - _reportedZoom) > cLeastReportedChange) {
        _reportedZoom = size;
        _isStable = false;
        OnZoomChanged.Raise(size);
    } else if (!std::exchange(_isStable, true)) {
        OnZoomBecameStable.Raise();
    }
}

}  // namespace Engine
