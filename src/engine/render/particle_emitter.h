// Particles in the world.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace Engine {

// Ties particles to an object: bursts start through GetParticles, and those in flight follow the
// object when it moves.
class ParticleEmitter final : public Drawable {
public:
    explicit ParticleEmitter(ParticleSettings settings) : _particles(std::move(settings)) {}

    Particles& GetParticles() { return _particles; }

    void Draw(DrawList& list) override;

private:
    void OnUpdate() override;
    // Particles in flight are dropped, so nothing shows after enabling until the next Play.
    void OnDisable() override { _particles.Stop(); }

    Particles _particles;
};

}  // namespace Engine
