// The window that the game is played in.
#pragma once

#include <functional>

#include "engine/input/input_event.h"
#include "engine/render/display.h"

namespace Platform {

// Make it before the runtime, and install the renderer with it.
class IWindow : public Engine::IDisplay {
public:
    using InputHandler = std::function<void(const Engine::InputEvent&)>;

    // Once before each frame. Hands over the player's input, and tells the current runtime the rest: the
    // screen's size, focus, pause, and the wish to quit.
    virtual void PumpEvents(const InputHandler& onInput) = 0;
};

}  // namespace Platform
