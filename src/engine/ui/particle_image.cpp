/*
 * Draws the particles in the graphic's colour and advances them by unscaled time, so they keep
 * moving when game time is slowed or paused.
 */
#include "engine/ui/particle_image.h"

#include "engine/core/runtime.h"

namespace Engine {

void ParticleImage::Paint(DrawList& list, const Affine& toWindow, const Rect&) {
    _particles.Draw(list, toWindow, GetColor());
}

void ParticleImage::OnUpdate() {
    _particles.Advance(Time::UnscaledDelta());
}

}  // namespace Engine
