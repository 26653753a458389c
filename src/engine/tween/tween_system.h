// Owns the running tweens and moves them on, in the order of their creation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/runtime.h"

namespace Engine {

class Timeline;

class TweenSystem final : public System {
public:
    void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }

    void Tick(Phase phase) override;

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace Engine
