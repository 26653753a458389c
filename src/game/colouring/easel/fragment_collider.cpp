/*
 * Places a fragment's tap area on its own layer and hands its outlines to the polygon collider.
 */
#include "game/colouring/easel/fragment_collider.h"

#include "engine/scene/transform.h"

namespace Tindra {

void FragmentCollider::Setup(int index, Engine::Vec2 position, ColliderPaths paths) {
    _index = index;
    SetLayer(cLayer);
    GetTransform().SetLocalPosition(position);

    std::vector<Path> polygons;
    polygons.reserve(paths.colliderPoints.size());
    // The paths were passed by value, so their points can be moved instead of copied.
    for (ColliderPoints& path : paths.colliderPoints) polygons.push_back(std::move(path.points));
    SetPaths(std::move(polygons));
}

}  // namespace Tindra
