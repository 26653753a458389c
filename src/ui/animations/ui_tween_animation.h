// The animations that are one tween of one value.
#pragma once

#include "engine/tween/tween.h"
#include "ui/animations/ui_animation.h"

namespace Orvane {

class UITweenBaseAnimation : public UIAnimation {
public:
    using UIAnimation::UIAnimation;

    // A new tween, already running, outside the play protocol: for a sequence.
    virtual Engine::Tween GetTween() = 0;
};

// `{0.0f, 1.0f, {0.3s, Ease::OutBack}}`
template <class T>
struct TweenValues {
    T startValue{};
    T endValue{};
    Engine::TweenSettings settings;
    // The tween ignores the start value; a reset still goes there.
    bool startFromCurrent = false;
};

// A kind says how its value is read and written. The target may be on any object, and may die first.
template <class TComponent, class TStruct>
class UITweenAnimation : public UITweenBaseAnimation {
public:
    UITweenAnimation(TComponent& target, TweenValues<TStruct> values, PlayOptions options = {})
        : UITweenBaseAnimation(options),
          _tweenSettings(std::move(values)),
          _target(target),
          _targetObject(target.GetObject()) {}

    void ResetAnimation() override { Show(_tweenSettings.startValue); }
    void CompleteAnimation() override { _tween.IsAlive() ? _tween.Complete() : CompleteAnimationInternal(); }
    void Stop() override { _tween.Stop(); }

    Engine::Tween GetTween() override {
        Engine::TweenRange<TStruct> range(_tweenSettings.endValue);
        if (!_tweenSettings.startFromCurrent) range.from = _tweenSettings.startValue;
        return MakeTween(range, _tweenSettings.settings);
    }

protected:
    virtual TStruct Read(const TComponent& target) const = 0;
    virtual void Write(TComponent& target, TStruct value) = 0;
    virtual void CompleteAnimationInternal() { Show(_tweenSettings.endValue); }

    void Show(TStruct value) {
        if (_targetObject) Write(_target, value);
    }

    Engine::Tween MakeTween(Engine::TweenRange<TStruct> range, const Engine::TweenSettings& settings) {
        return Engine::Tween::Property<TStruct>(*this, &UITweenAnimation::Current, &UITweenAnimation::Show,
                                                range, settings);
    }

    TweenValues<TStruct> _tweenSettings;

private:
    TStruct Current() const { return _targetObject ? Read(_target) : TStruct{}; }

    Engine::Task<> InternalPlay(Engine::CancellationToken) override {
        _tween = GetTween();
        return _tween.Play();
    }

    TComponent& _target;
    Engine::Handle<Engine::Object> _targetObject;
    Engine::Tween _tween;
};

}  // namespace Orvane
