// A resizable SDL window with an OpenGL ES context.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

class DesktopWindow final : public IWindow {
public:
    // Without a size it takes the shape of a phone and fits the desktop. Throws std::runtime_error with what
    // a player can do about it.
    DesktopWindow(const std::string& title, std::optional<Engine::Vec2i> size);
    ~DesktopWindow() override;

    void MakeCurrent() override;
    void Present() override;
    void PumpEvents(const InputHandler& onInput) override;

private:
    struct Video {
        Video();
        ~Video();
    };

    std::optional<Engine::InputEvent> ToInput(const SDL_Event& event);
    Engine::InputEvent FingerInput(const SDL_Event& event);
    Engine::Vec2 ToPixels(int x, int y) const;
    Engine::Vec2i PixelSize() const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    // SDL's id of the finger that has each pointer number.
    std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace Platform
