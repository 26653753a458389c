/*
 * Passes the settings to the camera's behaviour, while the zoom goes the other way, read from the
 * camera once a frame. The constructor fills the settings from the input config, so they have
 * values before there is a camera. FollowCameraAsync then waits for one and connects the two.
 */
#include "game/critterhunt/camera/camera_model.h"

#include "engine/tasks/waits.h"
#include "game/critterhunt/camera/camera_behavior.h"
#include "game/critterhunt/level/level_config_provider.h"

namespace Tindra {

using namespace Engine;

CameraModel::CameraModel(ILevelConfigProvider& configProvider) {
    const InputConfig& config = configProvider.GetInputConfig();
    // A placeholder until the first reading from the camera replaces it.
    _zoom.Set(static_cast<float>(config.MinZoom));
    _minZoom.Set(static_cast<float>(config.MinZoom));
    _zoomDamping.Set(config.ZoomDamping);
    _dragSensitivity.Set(config.DragSensitivity);
    _dragDamping.Set(config.DragDamping);
    _dragInertia.Set(config.DragInertia);
}

void CameraModel::InitializeCamera(Vec2 levelSize) {
    if (!Behavior()) return;
    _behavior->ResetPosition();
    // Comes before the animation, which takes the zoom set here as its start.
    _behavior->SetConstrains(levelSize);
    _behavior->PlayZoomInAnimationOnLevelStart();
}

Task<> CameraModel::ZoomOutToMaxAsync() {
    return Behavior() ? _behavior->ZoomOutToMaxAsync() : Task<>();
}

Task<> CameraModel::MoveToPositionAsync(Vec2 position) {
    return Behavior() ? _behavior->MoveToPositionAsync(position) : Task<>();
}

Task<> CameraModel::MoveToPositionWithDurationAsync(Vec2 position, Seconds duration) {
    return Behavior() ? _behavior->MoveToPositionWithDurationAsync(position, duration) : Task<>();
}

Task<> CameraModel::FollowCameraAsync() {
    co_await WaitUntil([this] { return Behavior() != nullptr; });
    SetMaxZoom(_behavior->MaxZoom());

    // Lives in the coroutine's frame, which the endless loop below keeps, so the subscriptions
    // last as long as the task.
    Subscriptions settings;
    // The member pointer lets five settings share one handler, which checks for the camera at each
    // change, as it may have gone since.
    const auto push = [&](const Value& value, void (CameraBehavior::*set)(float)) {
        settings += value.Subscribe([this, set](float each) {
            if (Behavior()) (*_behavior.*set)(each);
        });
    };
    push(_zoomDamping, &CameraBehavior::SetZoomDamping);
    push(_minZoom, &CameraBehavior::SetMinZoom);
    push(_dragSensitivity, &CameraBehavior::SetDragSensitivity);
    push(_dragDamping, &CameraBehavior::SetDragDamping);
    push(_dragInertia, &CameraBehavior::SetDragInertia);

    while (true) {
        if (Behavior()) _zoom.Set(_behavior->Zoom());
        co_await NextFrame();
    }
}

CameraBehavior* CameraModel::Behavior() {
    if (!_behavior) _behavior = CameraBehavior::OfMainCamera();
    return _behavior.Get();
}

}  // namespace Tindra
