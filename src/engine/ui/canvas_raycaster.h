// Tells the event system what is on top of the canvases at a point.
#pragma once

#include "engine/core/runtime.h"

namespace Engine {

class CanvasRaycaster final : public System {
public:
    CanvasRaycaster();

private:
    Subscription _raycaster;
};

}  // namespace Engine
