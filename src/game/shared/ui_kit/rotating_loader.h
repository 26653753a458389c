// Turns its object at a pace that swells and ebbs: spinners, and the rays of a glow.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

class RotatingLoader final : public Engine::Component {
public:
    // In degrees a second, at the fastest.
    explicit RotatingLoader(float rotationSpeed = 150, float breatheSpeed = 1)
        : _rotationSpeed(rotationSpeed), _breatheSpeed(breatheSpeed) {}

    // These switch the object on and off.
    void EnableRotation();
    void DisableRotation();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _rotationSpeed;
    float _breatheSpeed;
};

}  // namespace Tindra
