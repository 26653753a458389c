// The hands that act out a drag and a pinch in the middle of the window, for a tutorial to place.
#pragma once

namespace Engine {
class Object;
}

namespace Tindra {

namespace GestureHints {
constexpr const char* cSwipe = "SwipeHint";
constexpr const char* cPinch = "PinchHint";
}  // namespace GestureHints

Engine::Object& BuildSwipeHint(Engine::Object& parent);
Engine::Object& BuildPinchHint(Engine::Object& parent);

}  // namespace Tindra
