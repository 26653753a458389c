#include "ui/elements/simple_tween_scale_animation.h"

namespace Orvane {

void SimpleTweenScaleAnimation::PlayPressAnimation() {
    if (!_initialScale) _initialScale = GetTransform().Scale().x;
    ScaleTo(_pressedScale);
}

void SimpleTweenScaleAnimation::PlayReleaseAnimation() {
    if (!_initialScale) return;
    ScaleTo(*_initialScale);
    _tween.OnComplete(*this, [this] { _initialScale.reset(); });
}

void SimpleTweenScaleAnimation::ScaleTo(float scale) {
    _tween.Stop();
    _tween = Engine::Tween::Scale(GetTransform(), scale, {_duration});
}

}  // namespace Orvane
