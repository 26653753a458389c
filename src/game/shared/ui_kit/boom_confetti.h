// Confetti in several bursts, one after another.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Engine {
class ParticleImage;
}

namespace Tindra {

class BoomConfetti final : public Engine::Component {
public:
    explicit BoomConfetti(std::vector<Engine::Handle<Engine::ParticleImage>> particles)
        : _particles(std::move(particles)) {}

    // The first burst follows after the same pause as the others.
    void Boom() { Start(Process()); }

private:
    void OnDestroy() override;
    Engine::Task<> Process();

    std::vector<Engine::Handle<Engine::ParticleImage>> _particles;
};

// A layer over the whole parent, which lets the pointer through.
BoomConfetti& BuildConfetti(Engine::Object& parent);

}  // namespace Tindra
