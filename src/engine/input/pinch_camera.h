// Zooms a camera by pinch and wheel, keeping the point under the fingers or the mouse where it is.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class TouchInput;

struct PinchSettings {
    float minZoom = 0.001f;
    float maxZoom = std::numeric_limits<float>::max();
    float damping = -1;  // Higher follows faster; negative follows at once.
    // Above two, the wheel is off as well, since it stands in for a pinch.
    int requiredFingerCount = 2;
    float wheelStep = 0.1f;  // The share of the zoom that a notch takes away.
};

// A zoom is an orthographic size: a smaller one is closer. While enabled, the control owns the camera's.
class PinchCamera final : public Component {
public:
    PinchCamera(Camera& camera, TouchInput& touchInput, PinchSettings settings = {});

    PinchSettings& Settings() { return _settings; }

    // Where the camera's size is heading. Both setters clamp, and zoom about the middle of the screen.
    float Zoom() const { return _zoom; }
    void SetZoom(float zoom);
    void SetZoomAtOnce(float zoom);

    // In the late update, with the camera's new size.
    Event<float> OnZoomChanged;
    // In the first frame without a change.
    Event<> OnZoomBecameStable;

private:
    void OnLateUpdate() override;
    void ReadGestures();
    void Follow();
    void Report();

    Camera& _camera;
    TouchInput& _touchInput;
    PinchSettings _settings;
    float _zoom;
    float _reportedZoom;
    std::optional<Vec2> _focus;  // On the screen.
    bool _isStable = false;
};

}  // namespace Engine
