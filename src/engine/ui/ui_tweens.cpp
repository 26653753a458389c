/*
 * Builds the tweens for UI components by handing Property a getter, a setter and a range for one
 * value of the target.
 */
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Engine {

Tween Tween::Alpha(CanvasGroup& target, TweenRange<float> range, TweenSettings settings) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, range, std::move(settings));
}

Tween Tween::Alpha(Graphic& target, TweenRange<float> range, TweenSettings settings) {
    // The tween runs on a single float, so the getter takes the alpha out of the whole colour.
    const auto alphaOf = [](const Graphic& graphic) { return graphic.GetColor().a; };
    return Property(target, alphaOf, &Graphic::SetAlpha, range, std::move(settings));
}

Tween Tween::Tint(Graphic& target, TweenRange<Color> range, TweenSettings settings) {
    return Property(target, &Graphic::GetColor, &Graphic::SetColor, range, std::move(settings));
}

Tween Tween::FillAmount(Image& target, TweenRange<float> range, TweenSettings settings) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, range, std::move(settings));
}

Tween Tween::Value(Slider& target, TweenRange<float> range, TweenSettings settings) {
    // Going through SetValue, the tween raises OnValueChanged whenever a step changes the value,
    // and steps outside the slider's range are clamped to it.
    return Property(target, &Slider::Value, &Slider::SetValue, range, std::move(settings));
}

}  // namespace Engine
