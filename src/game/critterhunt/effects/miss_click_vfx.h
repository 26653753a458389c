// The cross that fades where a miss has cost health, and then returns to its pool.
#pragma once

#include "engine/tween/tween.h"
#include "ui/animations/ui_tween_animation.h"

namespace Tindra {

class RoundMark;

class MissClickVfx final : public Engine::Component {
public:
    MissClickVfx(RoundMark& mark, Orvane::TweenValues<float> fade) : _mark(mark), _fade(std::move(fade)) {}

    void PlayAnimation();

private:
    void OnCompleteAnimation();

    RoundMark& _mark;
    Orvane::TweenValues<float> _fade;
    Engine::Tween _tween;
};

Engine::Object& BuildMissClickVfx(Engine::Object& parent);

}  // namespace Tindra
