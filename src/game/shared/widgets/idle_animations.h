// Two animations that keep an object moving for as long as it is shown.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

struct BreathingSettings {
    float maxScale = 1.1f;
    float minScale = 0.9f;
    float speed = 0.05f;  // of the scale, each second
};

// Grows and shrinks evenly, from the scale that it finds.
class Breathing final : public Engine::Component {
public:
    explicit Breathing(const BreathingSettings& settings = {}) : _settings(settings) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    BreathingSettings _settings;
    float _currentScale = 1;
    float _direction = 1;
};

// Turns clockwise.
class Rotation final : public Engine::Component {
public:
    explicit Rotation(float degreesPerSecond) : _speed(degreesPerSecond) {}

private:
    void OnUpdate() override;

    float _speed;
};

}  // namespace Tindra
