// What the window, or a scripted player, tells the engine about fingers, the mouse and the keys.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace Engine {

// The left mouse button. Fingers are numbered from 0.
constexpr int cMousePointerId = -1;

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Back, Text, Erase };

    Kind kind = Kind::PointerMove;
    int pointerId = cMousePointerId;
    Vec2 position{0};  // Screen pixels from the bottom left.
    Vec2 wheel{0};     // Notches; y is positive away from the player.
    std::string text;  // What was typed, in UTF-8.
};

}  // namespace Engine
