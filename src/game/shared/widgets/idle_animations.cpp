/*
 * Changes the object's scale or rotation each frame by speed times elapsed time, so the pace does
 * not depend on the frame rate.
 */
#include "game/shared/widgets/idle_animations.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace Tindra {

void Breathing::OnCreate() {
    _currentScale = GetTransform().Scale().x;
}

void Breathing::OnUpdate() {
    // The direction turns only after a limit is passed, so the scale can overshoot it by one step.
    // At the default settings a sweep from 0.9 to 1.1 takes about 4 seconds.
    if (_currentScale < _settings.minScale) _direction = 1;
    if (_currentScale > _settings.maxScale) _direction = -1;
    _currentScale += Engine::Time::Delta() * _settings.speed * _direction;
    GetTransform().SetScale(_currentScale);
}

void Rotation::OnUpdate() {
    constexpr float cFullTurn = 360;
    // The remainder keeps the angle from growing without end: -370 becomes -10.
    GetTransform().SetRotation(
        std::fmod(GetTransform().Rotation() - _speed * Engine::Time::Delta(), cFullTurn));
}

}  // namespace Tindra
