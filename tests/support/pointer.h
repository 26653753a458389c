// Presses, moves and lifts a pointer in the current runtime, one frame for each step.
#pragma once

#include "engine/input/input_event.h"

namespace Testing {

// Positions are screen pixels from the bottom left.
struct Pointer {
    void Press(Engine::Vec2 at);
    void MoveTo(Engine::Vec2 to, int frames = 1);
    void Release();
    void Tap(Engine::Vec2 at);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

    int id = 0;
    Engine::Vec2 position{0};
};

}  // namespace Testing
