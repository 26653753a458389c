/*
 * Gives the start button an endless pulse. Initialize may be called again on a reused button: it
 * stops the old tween and resets the scale first, so pulses neither pile up nor start from a
 * distorted size.
 */
#include "game/shared/cells/ui_motivation_button.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cPulseStrength = 0.15f;
constexpr ShakeSettings cPulse{.duration = 1.2s,
                               .frequency = 1,
                               .easeBetweenShakes = Ease::OutExpo,
                               .cycles = cEndlessCycles,
                               .startDelay = 3s};

}  // namespace

void UIMotivationButton::Initialize() {
    KillTween();
    GetTransform().SetScale(1);
    StartAnimation();
}

void UIMotivationButton::StartAnimation() {
    _tween = Tween::PunchScale(GetTransform(), Vec2(cPulseStrength), cPulse);
}

}  // namespace Tindra
