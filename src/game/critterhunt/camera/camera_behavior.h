// Drives the hidden-pet camera's gesture controls: their limits, their switches, and zooms and moves of its
// own.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/seconds.h"
#include "engine/scene/component.h"
#include "game/critterhunt/common/nested_switch.h"

namespace Engine {
class BoxConstraint;
class DragCamera;
class PinchCamera;
}  // namespace Engine

namespace Tindra {

// A zoom is half the visible height in world units, so a larger one shows more.
class CameraBehavior final : public Engine::Component {
public:
    struct Refs {
        Engine::PinchCamera& pinchCamera;
        Engine::DragCamera& dragCamera;
        Engine::BoxConstraint& constraints;
    };

    // Null without a main camera, or when that has none.
    static CameraBehavior* OfMainCamera();

    explicit CameraBehavior(Refs refs) : _refs(refs) {}

    float Zoom() const;
    void SetZoom(float zoom);
    float MaxZoom() const;

    // Shows the full height of a level around the origin, and lets the camera's centre reach its edges.
    void SetConstrains(Engine::Vec2 canvasSize);
    void ResetPosition();
    void PlayZoomInAnimationOnLevelStart();

    // None of these stops another that is running.
    Engine::Task<> ZoomOutToMaxAsync(std::optional<Engine::Seconds> customDuration = {});
    Engine::Task<> MoveToPositionAsync(Engine::Vec2 position);
    Engine::Task<> MoveToPositionWithDurationAsync(Engine::Vec2 position, Engine::Seconds duration);

    void SetZoomDamping(float damping);
    void SetMinZoom(float zoom);
    void SetDragSensitivity(float sensitivity);
    void SetDragDamping(float damping);
    void SetDragInertia(float inertia);

    // Both pairs nest.
    void DisableDrag();
    void EnableDrag();
    void DisableZoom();
    void EnableZoom();

private:
    Engine::Task<> ZoomToAsync(float zoom, Engine::Seconds duration);
    void ApplySwitches();

    Refs _refs;
    NestedSwitch _drag;
    NestedSwitch _zoom;
};

}  // namespace Tindra
