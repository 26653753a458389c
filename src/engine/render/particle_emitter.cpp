/*
 * Moves the particles by the frame's time on each update and draws them through the object's
 * current transform.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace Engine {

void ParticleEmitter::Draw(DrawList& list) {
    _particles.Draw(list, GetTransform().ToWorld());
}

void ParticleEmitter::OnUpdate() {
    _particles.Advance(Time::Delta());
}

}  // namespace Engine
