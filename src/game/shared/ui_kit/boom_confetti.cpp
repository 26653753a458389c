/*
 * Plays the emitters in list order with a pause before each, so that three of them start at about
 * 0.66, 1.32 and 1.98 s.
 */
#include "game/shared/ui_kit/boom_confetti.h"

#include "engine/tasks/waits.h"
#include "engine/ui/particle_image.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Seconds cPause = 0.66s;

}  // namespace

void BoomConfetti::OnDestroy() {
    for (const auto& emitter : _particles) {
        if (emitter) emitter->GetParticles().Stop();
    }
}

Task<> BoomConfetti::Process() {
    for (const auto& emitter : _particles) {
        co_await Delay(cPause);
        // Checked after the pause, during which the emitter may have gone or been switched off.
        if (emitter && emitter->IsActiveAndEnabled()) emitter->GetParticles().Play();
    }
}

}  // namespace Tindra
