// The shading over one fragment. When the fragment is painted, a growing hole opens in it from the tap.
#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/pool.h"
#include "engine/tween/sequence.h"

namespace Engine {
class RawImage;
}

namespace Tindra {

class FragmentHighlight final : public Engine::Component, public Engine::IPooled {
public:
    explicit FragmentHighlight(Engine::RawImage& raw);

    // The position is in picture units. It is plain white until `Highlight` gives it the shading.
    void Setup(const Engine::Sprite& mask, Engine::Vec2 position);

    void Highlight(bool withAnimation);
    void Blink();
    // Both end in the pool; a forced vanish at once.
    void Vanish(Engine::Vec2 screenPosition, bool force);
    void Deselect();

    bool IsInTransition() const { return _vanishTween.IsAlive(); }

    void OnSpawned() override;

private:
    Engine::Tween Fade(Engine::TweenRange<float> range, Engine::TweenSettings settings);
    void StopFading();
    void Despawn();
    Engine::Seconds CalculateAnimationDuration(Engine::Vec2 localPoint) const;
    float CalculateMaxCutoutScale(Engine::Vec2 normalizedPoint) const;

    Engine::RawImage& _raw;
    std::shared_ptr<Engine::Material> _material;
    Engine::Vec2 _pixelAspectScale{1};
    Engine::Tween _vanishTween;
    Engine::Tween _alphaTween;
    Engine::Sequence _blinkSequence;
};

}  // namespace Tindra
