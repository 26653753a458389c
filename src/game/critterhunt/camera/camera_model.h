// The hidden-pet camera as the scope sees it: its settings and its zoom, as values that can be watched.
#pragma once

#include "engine/core/math.h"
#include "engine/core/reactive_property.h"
#include "engine/core/seconds.h"
#include "engine/scope/resolver.h"
#include "engine/tasks/task.h"

namespace Tindra {

class CameraBehavior;
class ILevelConfigProvider;

// Without a camera the operations do nothing.
class ICameraModel {
public:
    using Value = Engine::ReactiveProperty<float>;

    virtual ~ICameraModel() = default;

    // Read-only for callers, because the model overwrites it from the camera each frame.
    virtual const Value& Zoom() const = 0;
    // A change of these five reaches the camera at once.
    virtual Value& ZoomDamping() = 0;
    virtual Value& MinZoom() = 0;
    virtual Value& DragSensitivity() = 0;
    virtual Value& DragDamping() = 0;
    virtual Value& DragInertia() = 0;
    // 0 until the scope has started.
    virtual float MaxZoom() const = 0;
    // Changes only the number that MaxZoom() returns; the camera's own limit stays as it is.
    virtual void SetMaxZoom(float zoom) = 0;

    // Half the height of the level becomes the camera's largest zoom, so a level 20 high gives 10.
    virtual void InitializeCamera(Engine::Vec2 levelSize) = 0;
    virtual Engine::Task<> ZoomOutToMaxAsync() = 0;
    virtual Engine::Task<> MoveToPositionAsync(Engine::Vec2 position) = 0;
    virtual Engine::Task<> MoveToPositionWithDurationAsync(Engine::Vec2 position,
                                                           Engine::Seconds duration) = 0;
};

// Settings reach the camera only through the task that Start() launches. The operations do not
// depend on it, since each looks the camera up for itself.
class CameraModel final : public ICameraModel, public Engine::IStartable {
public:
    explicit CameraModel(ILevelConfigProvider& configProvider);

    const Value& Zoom() const override { return _zoom; }
    Value& ZoomDamping() override { return _zoomDamping; }
    Value& MinZoom() override { return _minZoom; }
    Value& DragSensitivity() override { return _dragSensitivity; }
    Value& DragDamping() override { return _dragDamping; }
    Value& DragInertia() override { return _dragInertia; }
    float MaxZoom() const override { return _maxZoom; }
    void SetMaxZoom(float zoom) override { _maxZoom = zoom; }

    void InitializeCamera(Engine::Vec2 levelSize) override;
    Engine::Task<> ZoomOutToMaxAsync() override;
    Engine::Task<> MoveToPositionAsync(Engine::Vec2 position) override;
    Engine::Task<> MoveToPositionWithDurationAsync(Engine::Vec2 position, Engine::Seconds duration) override;

    void Start() override { _tasks.Start(FollowCameraAsync()); }
    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> FollowCameraAsync();
    // May return null, so callers check it before each use. It is not const because it can fill
    // _behavior.
    CameraBehavior* Behavior();

    Value _zoom, _zoomDamping, _minZoom, _dragSensitivity, _dragDamping, _dragInertia;
    float _maxZoom = 0;
    // Found on first use, and looked up again whenever it tests empty, so the model can outlive a
    // camera.
    Engine::Handle<CameraBehavior> _behavior;
    // Declared last so that it is destroyed first: the follow task works with the values above,
    // and its subscriptions belong to them.
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
