// The animations of transparency and colour.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/animations/ui_tween_animation.h"

namespace Orvane {

// Gives the tween base its access to transparency and colour: Read supplies the present value and
// Write applies a new one. Timing, reset and completion stay in UITweenAnimation, which calls
// these two only while the target's object is alive.
class CanvasGroupAlphaAnimation final : public UITweenAnimation<Engine::CanvasGroup, float> {
public:
    using UITweenAnimation::UITweenAnimation;

private:
    float Read(const Engine::CanvasGroup& target) const override { return target.Alpha(); }
    void Write(Engine::CanvasGroup& target, float value) override { target.SetAlpha(value); }
};

class GraphicAlphaAnimation final : public UITweenAnimation<Engine::Graphic, float> {
public:
    using UITweenAnimation::UITweenAnimation;

private:
    float Read(const Engine::Graphic& target) const override { return target.GetColor().a; }
    // Sets the alpha alone, though Read takes it out of the full colour.
    void Write(Engine::Graphic& target, float value) override { target.SetAlpha(value); }
};

// The value is the whole colour, so a write replaces all of it, not one channel.
class SpriteRendererColorAnimation final : public UITweenAnimation<Engine::SpriteRenderer, Engine::Color> {
public:
    using UITweenAnimation::UITweenAnimation;

private:
    Engine::Color Read(const Engine::SpriteRenderer& target) const override { return target.GetColor(); }
    void Write(Engine::SpriteRenderer& target, Engine::Color value) override { target.SetColor(value); }
};

}  // namespace Orvane
