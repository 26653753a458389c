// The area in which a tap hits one fragment.
#pragma once

#include "data/bundle/level_data.h"
#include "engine/input/collider.h"

namespace Tindra {

class FragmentCollider final : public Engine::PolygonCollider {
public:
    static constexpr int cLayer = 1;

    // The position and the paths are in picture units, which the parent scales to the world.
    void Setup(int index, Engine::Vec2 position, ColliderPaths paths);

    int Index() const { return _index; }

private:
    int _index = -1;
};

}  // namespace Tindra
