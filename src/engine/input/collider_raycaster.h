// Lets the event system's pointers reach the colliders that a camera sees, below all UI.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Add it beside the camera.
class ColliderRaycaster final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _raycaster.Reset(); }

    Subscription _raycaster;
};

}  // namespace Engine
