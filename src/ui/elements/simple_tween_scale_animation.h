// Shrinks its object while a button is held.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/elements/ui_button.h"

namespace Orvane {

class SimpleTweenScaleAnimation final : public UIButtonAnimation {
public:
    explicit SimpleTweenScaleAnimation(float pressedScale = 0.9f,
                                       Engine::Seconds duration = Engine::Seconds(0.1))
        : _pressedScale(pressedScale), _duration(duration) {}

    void PlayPressAnimation() override;
    void PlayReleaseAnimation() override;

private:
    void OnDestroy() override { _tween.Stop(); }
    void ScaleTo(float scale);

    float _pressedScale;
    Engine::Seconds _duration;
    Engine::Tween _tween;
    // Kept until the object is back at it, however many presses come in between.
    std::optional<float> _initialScale;
};

}  // namespace Orvane
