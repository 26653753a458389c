// The curves that turn a tween's even progress into motion.
#pragma once

#include <functional>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Default = OutQuad,
};

// An ease of one's own, from progress (0 to 1) to how far the value has come.
using EaseCurve = std::function<float(float)>;

// Exactly 0 at 0 and 1 at 1; the back and elastic eases overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
