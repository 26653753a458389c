/*
 * Moves, zooms and limits one camera through the gesture components in _refs. Zoom changes made
 * here, animated or not, end in SetZoom, while the other setters write straight into the settings
 * of the pinch or drag component. Drag and zoom each have a nested switch, and ApplySwitches
 * carries both states to the components after a change of either.
 */
#include "game/critterhunt/camera/camera_behavior.h"

#include "engine/input/box_constraint.h"
#include "engine/input/drag_camera.h"
#include "engine/input/pinch_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Seconds cZoomAnimationDuration = 0.3s;
constexpr Seconds cMoveAnimationDuration = 0.3s;
constexpr Seconds cZoomInAnimationDuration = 1s;
constexpr float cZoomInAnimationFactor = 0.1f;
constexpr int cPinchFingers = 2;
// More fingers than a player will put on the screen, so asking for them turns pinching off.
constexpr int cImpossibleFingers = 100;

}  // namespace

CameraBehavior* CameraBehavior::OfMainCamera() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetObject().Find<CameraBehavior>() : nullptr;
}

float CameraBehavior::Zoom() const {
    return _refs.pinchCamera.Zoom();
}

void CameraBehavior::SetZoom(float zoom) {
    _refs.pinchCamera.SetZoomAtOnce(zoom);
}

float CameraBehavior::MaxZoom() const {
    return _refs.pinchCamera.Settings().maxZoom;
}

// The largest zoom is written first, because MaxZoom() reads it back from the settings. A canvas
// 20 high gives a zoom of 10.
void CameraBehavior::SetConstrains(Vec2 canvasSize) {
    _refs.constraints.SetBox(Rect::FromCenter({0, 0}, canvasSize));
    _refs.pinchCamera.Settings().maxZoom = canvasSize.y / 2;
    SetZoom(MaxZoom());
}

void CameraBehavior::ResetPosition() {
    GetTransform().SetPosition({0, 0});
}

// Starts from the zoom at the time of the call, so it belongs after SetConstrains: from 10 it goes
// to 9 in one second. Nobody waits for it.
void CameraBehavior::PlayZoomInAnimationOnLevelStart() {
    Start(ZoomToAsync(Zoom() * (1 - cZoomInAnimationFactor), cZoomInAnimationDuration));
}

Task<> CameraBehavior::ZoomOutToMaxAsync(std::optional<Seconds> customDuration) {
    return ZoomToAsync(MaxZoom(), customDuration.value_or(cZoomAnimationDuration));
}

Task<> CameraBehavior::MoveToPositionAsync(Vec2 position) {
    return MoveToPositionWithDurationAsync(position, cMoveAnimationDuration);
}

Task<> CameraBehavior::MoveToPositionWithDurationAsync(Vec2 position, Seconds duration) {
    co_await Tween::Position(GetTransform(), position, {duration}).Play();
}

void CameraBehavior::SetZoomDamping(float damping) {
    _refs.pinchCamera.Settings().damping = damping;
}

void CameraBehavior::SetMinZoom(float zoom) {
    _refs.pinchCamera.Settings().minZoom = zoom;
}

void CameraBehavior::SetDragSensitivity(float sensitivity) {
    _refs.dragCamera.Settings().sensitivity = sensitivity;
}

void CameraBehavior::SetDragDamping(float damping) {
    _refs.dragCamera.Settings().damping = damping;
}

void CameraBehavior::SetDragInertia(float inertia) {
    _refs.dragCamera.Settings().inertia = inertia;
}

void CameraBehavior::DisableDrag() {
    _drag.Disable();
    ApplySwitches();
}

void CameraBehavior::EnableDrag() {
    _drag.Enable();
    ApplySwitches();
}

void CameraBehavior::DisableZoom() {
    _zoom.Disable();
    ApplySwitches();
}

void CameraBehavior::EnableZoom() {
    _zoom.Enable();
    ApplySwitches();
}

// The starting zoom is read when the tween is made, so a zoom the player has changed carries on
// from where it is.
Task<> CameraBehavior::ZoomToAsync(float zoom, Seconds duration) {
    co_await Tween::Custom(*this, Zoom(), zoom, {duration}, [this](float value) { SetZoom(value); }).Play();
}

// Drag is switched by enabling its component, but pinch by the number of fingers it asks for, 2 or
// 100. The pinch component, which SetZoom also goes through, is left enabled.
void CameraBehavior::ApplySwitches() {
    _refs.dragCamera.SetEnabled(_drag.IsOn());
    _refs.pinchCamera.Settings().requiredFingerCount = _zoom.IsOn() ? cPinchFingers : cImpossibleFingers;
}

}  // namespace Tindra
