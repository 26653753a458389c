// A pointer's state as the event system hands it to handlers, and what the pointer hit.
#pragma once

#include "engine/core/handle.h"
#include "engine/input/input_event.h"

namespace Engine {

class Object;

// Of several hits the top one has the greatest layer, then sort order, then depth.
struct RaycastHit {
    enum class Layer { World, Ui };

    Handle<Object> object;
    Layer layer = Layer::Ui;
    int sortOrder = 0;
    int depth = 0;  // Drawing order within one canvas or camera.
    Vec2 worldPosition{0};
};

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = cMousePointerId;
    Vec2 position{0};
    Vec2 delta{0};  // Since the previous event of this pointer.
    Vec2 pressPosition{0};
    Vec2 wheel{0};

    RaycastHit hit;  // What is under the pointer now; its object may be empty.
    RaycastHit pressHit;

    bool dragging = false;

    // The press ended without the player letting go: a drag took it over, or input was switched off.
    bool cancelled = false;
};

}  // namespace Engine
