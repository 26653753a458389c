/*
 * Turns a screen point into a world point, asks the collider index for the top collider on the
 * camera's layers, and adds at most one hit for the event system to weigh against the others.
 */
#include "engine/input/collider_raycaster.h"

#include "engine/input/collider_index.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

void Raycast(const Camera& camera, Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    const Vec2 point = camera.ScreenToWorld(screenPoint);
    const Collider* top =
        Runtime::Current().Get<ColliderIndex>().OverlapPoint(point, camera.Settings().layerMask);
    if (!top) return;
    hits.push_back({.object = top->GetObject(),
                    .layer = RaycastHit::Layer::World,
                    .sortOrder = top->SortOrder(),
                    .worldPosition = point});
}

}  // namespace

void ColliderRaycaster::OnEnable() {
    _raycaster =
        Runtime::Current().Get<EventSystem>().AddRaycaster([this](Vec2 point, std::vector<RaycastHit>& hits) {
            // The camera is looked up at each cast, so no reference to it is kept between casts.
            Raycast(GetObject().Get<Camera>(), point, hits);
        });
}

}  // namespace Engine
