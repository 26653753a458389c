#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float cPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * cPi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float cOvershoot = 1.70158f;  // Passes the goal by a tenth.
    return t * t * ((cOvershoot + 1) * t - cOvershoot);
}

float Elastic(float t) {
    constexpr float cPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * cPi / cPeriod);
}

// Parabolas of one steepness, each half as wide as the next; the last is cut off at its top.
float Bounce(float t) {
    constexpr float cTotalWidth = 2.75f;
    float fromTop = (1 - t) * cTotalWidth;
    float halfWidth = 1;
    for (int hop = 0; hop < 3 && fromTop > halfWidth; ++hop) {
        fromTop -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array cFamilies = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                  Expo, Circ,     Back,     Elastic,  Bounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = cFamilies.at(index / FormCount);
    switch (index % FormCount) {
        case In: return in(progress);
        case Out: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Engine
