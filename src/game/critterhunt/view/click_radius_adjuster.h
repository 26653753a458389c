// Sizes a pet's tap circle as a multiple of the circle that just encloses its picture.
#pragma once

#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"

namespace Tindra {

class ClickRadiusAdjuster final : public Engine::Component {
public:
    ClickRadiusAdjuster(Engine::CircleCollider& targetCollider,
                        const Engine::SpriteRenderer& targetSpriteRenderer)
        : _targetCollider(targetCollider), _halfSize(targetSpriteRenderer.WorldBounds().Size() / 2.0f) {}

    void SetRadiusMultiplier(float multiplier) {
        _targetCollider.SetRadius(glm::length(_halfSize) * multiplier);
    }

private:
    Engine::CircleCollider& _targetCollider;
    Engine::Vec2 _halfSize;
};

}  // namespace Tindra
