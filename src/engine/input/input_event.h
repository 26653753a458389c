// What the window, or a scripted player, tells the engine about fingers, the mouse and the back key.
#pragma once

#include "engine/core/math.h"

namespace Engine {

// The left mouse button. Fingers are numbered from 0.
constexpr int cMousePointerId = -1;

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Back };

    Kind kind = Kind::PointerMove;
    int pointerId = cMousePointerId;
    Vec2 position{0};  // Screen pixels from the bottom left.
    Vec2 wheel{0};     // Notches; y is positive away from the player.
};

}  // namespace Engine
