// Particles on a canvas, which start from their object's pivot.
#pragma once

#include "engine/render/particles.h"
#include "engine/ui/graphic.h"

namespace Engine {

class ParticleImage final : public Graphic {
public:
    explicit ParticleImage(ParticleSettings settings)
        : Graphic(Color::White(), false), _particles(std::move(settings)) {}

    Particles& GetParticles() { return _particles; }

    void Paint(DrawList& list, const Affine& toWindow, const Rect& rect) override;

private:
    void OnUpdate() override;
    void OnDisable() override { _particles.Stop(); }

    Particles _particles;
};

}  // namespace Engine
