/*
 * Opens an SDL window with an OpenGL ES 3 context and translates SDL's events for the engine. Each
 * pump drains the queue, sends window events to the runtime and renderer, and passes pointer,
 * wheel, text and key input to the handler. Positions leave here in drawable pixels with y
 * pointing up, whereas SDL reports them from the top, in points for the mouse and as fractions of
 * the window for fingers. Setup failures throw with SDL's own error text where there is one.
 */
#include "platform/desktop/desktop_window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"

#if __has_feature(address_sanitizer)
// SDL never frees what D-Bus gives it.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    // LeakSanitizer calls this function by its name and leaves out leaks whose stack passes
    // through a matching library.
    return "leak:libdbus-1.so\n";
}
#endif

namespace Platform {
namespace {

using Engine::InputEvent;
using Engine::Vec2;
using Engine::Vec2i;
using Kind = InputEvent::Kind;

constexpr Vec2 cPhoneSize{375, 812};
constexpr Vec2i cSmallestSize{200, 320};
constexpr float cShareOfDesktop = 0.9f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2i SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return cPhoneSize;
    // Scales the phone's size to nine tenths of the usable height and keeps its shape. For a
    // height of 1000 the factor is 900 / 812, about 1.108, which gives 416 by 900.
    return glm::round(cPhoneSize * (static_cast<float>(desktop.h) * cShareOfDesktop / cPhoneSize.y));
}

// Left to itself SDL falls back on a window that nobody can see.
bool IsInvisibleByAccident() {
    // The video subsystem must be running by now, since the driver's name is null before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for through the hint is no accident, so tests can still run without
    // a display.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void TellRuntime(const SDL_WindowEvent& event) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: runtime.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back maximized, so both events end the pause. They fall
        // through because the picture must be drawn again as well.
        case SDL_WINDOWEVENT_MAXIMIZED: runtime.SetPaused(false); [[fallthrough]];
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: Engine::Renderer::Current().Invalidate(); break;
        default: break;
    }
}

}  // namespace

DesktopWindow::Video::Video() {
    // Set before the subsystem starts, so that they hold from the beginning. Without this first
    // one a touch would also arrive as a mouse event, and ToInput would report it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

DesktopWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vec2i> size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (IsInvisibleByAccident())
        throw std::runtime_error("There is no display: start the game from a desktop");
    // The attributes shape the window as well as the context, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asks for no depth buffer in the window itself.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // In points, not pixels: on a dense display the drawable is larger.
    const Vec2i points = size ? *size : SizeForDesktop();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x,
                                   points.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(_window.get(), cSmallestSize.x, cSmallestSize.y);
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("The game needs a graphics driver with OpenGL ES 3");
    // Swaps wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // SDL turns text input on by itself on a desktop. Off, it sends no text events until something
    // starts it again.
    SDL_StopTextInput();
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::MakeCurrent() {
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) Fail("The graphics context is lost");
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void DesktopWindow::PumpEvents(const InputHandler& onInput) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) Engine::Runtime::Current().RequestQuit();
        if (event.type == SDL_WINDOWEVENT) TellRuntime(event.window);
        // Events that mean nothing to the game come back empty and are dropped.
        if (const auto input = ToInput(event)) onInput(*input);
    }
    // Done once after the queue is empty, so a burst of resize events ends in a single new size.
    // It is done without any event too.
    Engine::Screen::Current().SetSize(PixelSize());
}

std::optional<InputEvent> DesktopWindow::ToInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return InputEvent{.kind = Kind::PointerMove,
                              .position = ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return InputEvent{.kind = event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              .position = ToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{.kind = Kind::Wheel,
                              .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                              .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only touch screens count. A touchpad's fingers are not positions in the window, and
            // it already moves the mouse pointer.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return {};
            return FingerInput(event);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN:
            // Backspace may repeat, so holding it goes on erasing; a held Escape gives a single
            // Back.
            if (event.key.keysym.sym == SDLK_BACKSPACE) return InputEvent{.kind = Kind::Erase};
            if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat != 0) return {};
            return InputEvent{.kind = Kind::Back};
        default: return {};
    }
}

// Turns SDL's finger ids, which can be any number, into small pointer ids by their slot in
// _fingers. Fingers A and B get 0 and 1; when A lifts, slot 0 is free, and a new finger takes 0
// while B keeps 1.
InputEvent DesktopWindow::FingerInput(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The finger's own slot comes first, then a free one, then a new one at the end.
    auto slot = std::ranges::find(_fingers, std::optional(finger.fingerId));
    if (slot == _fingers.end()) slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
    // The iterator is taken anew, because growth may have moved the slots.
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(finger.fingerId);

    const Kind whileDown = event.type == SDL_FINGERDOWN ? Kind::PointerDown : Kind::PointerMove;
    // The id still comes from the slot on lifting, although the slot has just been emptied. SDL
    // counts y from 0 at the top to 1 at the bottom, so it is turned over.
    return {.kind = event.type == SDL_FINGERUP ? Kind::PointerUp : whileDown,
            .pointerId = static_cast<int>(slot - _fingers.begin()),
            .position = Vec2(finger.x, 1 - finger.y) * Vec2(PixelSize())};
}

// On a dense display the mouse moves in points, each of several pixels.
Vec2 DesktopWindow::ToPixels(int x, int y) const {
    // In a window of 400 by 800 points with 800 by 1600 pixels, the mouse at (100, 200) becomes
    // (100, 600) with y up, then (200, 1200) in pixels.
    Vec2i points{1};
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // A window that reports no size is taken as one point, which avoids a division by zero.
    return Vec2(x, points.y - y) / Vec2(glm::max(points, 1)) * Vec2(PixelSize());
}

Vec2i DesktopWindow::PixelSize() const {
    Vec2i size{0};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace Platform
