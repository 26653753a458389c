// The animations of a progress bar: its fill and its number.
#pragma once

#include "data/localization/composite_format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/animations/ui_tween_animation.h"

namespace Orvane {

// Drives a progress bar's fill and its number, each as a tween of one float. The slider's value is
// read back from the slider, while the text animation remembers the last number it wrote. Ranges
// set here are picked up when the next tween is made, so set them before playing.
class SliderAnimation final : public UITweenAnimation<Engine::Slider, float> {
public:
    using UITweenAnimation::UITweenAnimation;

    void SetValueRange(float startValue, float endValue) {
        _tweenSettings.startValue = startValue;
        _tweenSettings.endValue = endValue;
    }

private:
    float Read(const Engine::Slider& target) const override { return target.Value(); }
    void Write(Engine::Slider& target, float value) override { target.SetValue(value); }
};

struct DigitsFormat {
    bool ceilToInteger = false;
    // {0} is the value and {1} the maximum.
    std::string format = "{0} / {1}";
};

class TextDigitsAnimation final : public UITweenAnimation<Engine::Text, float> {
public:
    TextDigitsAnimation(Engine::Text& target, TweenValues<float> values, DigitsFormat format = {},
                        PlayOptions options = {})
        : UITweenAnimation(target, std::move(values), options), _format(std::move(format)) {}

    void SetText(int maxValue, int startValue, int endValue) {
        // The maximum only feeds the format; it does not limit the value.
        _maxValue = maxValue;
        _tweenSettings.startValue = static_cast<float>(startValue);
        _tweenSettings.endValue = static_cast<float>(endValue);
    }

private:
    // Text cannot be read back as a number, so a tween from the current value starts at the last
    // one written, or at 0 before any.
    float Read(const Engine::Text&) const override { return _value; }
    void Write(Engine::Text& target, float value) override {
        // Kept unrounded: with ceilToInteger, 3.2 is shown as 4 but remembered as 3.2.
        _value = value;
        target.SetText(
            CompositeFormat(_format.format, {_format.ceilToInteger ? std::ceil(value) : value, _maxValue}));
    }

    DigitsFormat _format;
    int _maxValue = 0;
    float _value = 0;
};

}  // namespace Orvane
