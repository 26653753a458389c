// The animations of an object's place, angle and scale.
#pragma once

#include "ui/animations/ui_tween_animation.h"

namespace Orvane {

// Moves, turns and scales an object by giving the tween base a way to read and write each
// property. Most of the classes add nothing else. The variant that heads for another object also
// replaces how the tween and the end state are made, and the move animation chooses between world
// and local coordinates.
class RectTransformAnchoredPositionAnimation : public UITweenAnimation<Engine::Transform, Engine::Vec2> {
public:
    using UITweenAnimation::UITweenAnimation;

private:
    Engine::Vec2 Read(const Engine::Transform& target) const override { return target.AnchoredPosition(); }
    void Write(Engine::Transform& target, Engine::Vec2 value) override { target.SetAnchoredPosition(value); }
};

// From where it is to where another object is at that moment. Of the settings, the duration and the ease
// count.
class RectTransformAnchoredPositionToTargetAnimation final : public RectTransformAnchoredPositionAnimation {
public:
    RectTransformAnchoredPositionToTargetAnimation(Engine::Transform& target, Engine::Object& moveTarget,
                                                   TweenValues<Engine::Vec2> values, PlayOptions options = {})
        : RectTransformAnchoredPositionAnimation(target, std::move(values), options),
          _moveTarget(moveTarget) {}

    // The goal is read once, as the tween is made, so later moves of the other object are not
    // followed. The range has no start value, which makes the tween begin at the present position.
    Engine::Tween GetTween() override {
        return MakeTween(Goal(), {_tweenSettings.settings.duration, _tweenSettings.settings.ease});
    }

private:
    // The other object's anchored position is taken as it stands, with no conversion between
    // parents.
    Engine::Vec2 Goal() const { return _moveTarget->GetTransform().AnchoredPosition(); }
    // Used when no tween is alive. It asks for the goal afresh, since the stored end value plays
    // no part in this kind.
    void CompleteAnimationInternal() override { Show(Goal()); }

    Engine::Handle<Engine::Object> _moveTarget;
};

// In degrees, anticlockwise.
class RectTransformRotateAnimation final : public UITweenAnimation<Engine::Transform, float> {
public:
    using UITweenAnimation::UITweenAnimation;

private:
    float Read(const Engine::Transform& target) const override { return target.Rotation(); }
    // The angle is a plain number, so a tween from 350 to 10 turns back through 180, not onward
    // through 0.
    void Write(Engine::Transform& target, float value) override { target.SetRotation(value); }
};

class TransformMoveAnimation final : public UITweenAnimation<Engine::Transform, Engine::Vec2> {
public:
    enum class Space { World, Local };

    TransformMoveAnimation(Engine::Transform& target, TweenValues<Engine::Vec2> values,
                           Space space = Space::World, PlayOptions options = {})
        : UITweenAnimation(target, std::move(values), options), _isLocalPosition(space == Space::Local) {}

private:
    // Must use the same space as Write, or a tween from the current value would start at
    // coordinates of the other space.
    Engine::Vec2 Read(const Engine::Transform& target) const override {
        return _isLocalPosition ? target.LocalPosition() : target.Position();
    }
    void Write(Engine::Transform& target, Engine::Vec2 value) override {
        _isLocalPosition ? target.SetLocalPosition(value) : target.SetPosition(value);
    }

    bool _isLocalPosition;
};

class TransformScaleAnimation final : public UITweenAnimation<Engine::Transform, Engine::Vec2> {
public:
    using UITweenAnimation::UITweenAnimation;

private:
    Engine::Vec2 Read(const Engine::Transform& target) const override { return target.Scale(); }
    void Write(Engine::Transform& target, Engine::Vec2 value) override { target.SetScale(value); }
};

}  // namespace Orvane
