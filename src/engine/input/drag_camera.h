// Pans a camera so that the world follows the fingers, and glides on when they let go.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class TouchInput;

struct DragSettings {
    float sensitivity = 1;
    float damping = -1;  // Higher follows the fingers faster; negative follows at once.
    float inertia = 0;   // A fling goes as far as it would in this many seconds at its first speed.
};

class DragCamera final : public Component {
public:
    DragCamera(Camera& camera, TouchInput& touchInput, DragSettings settings = {})
        : _camera(camera), _touchInput(touchInput), _settings(settings) {}

    DragSettings& Settings() { return _settings; }

    // Travels there smoothly in place of any glide, unless a drag takes over.
    void MoveTo(Vec2 position);

    // A drag, a glide or a journey has come to rest.
    Event<> OnCameraMoveStop;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void ReadFingers(float deltaTime);

    Camera& _camera;
    TouchInput& _touchInput;
    DragSettings _settings;
    Vec2 _remaining{0};
    float _damping = -1;  // Of the remaining way.
    Vec2 _fingerVelocity{0};
    bool _isDragging = false;
    bool _isTravelling = false;
    bool _wasMoving = false;
};

}  // namespace Engine
