// The size and density of what the game is shown on. Its pixels count from the bottom left.
#pragma once

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace Engine {

class Screen final : public System {
public:
    static Screen& Current() { return Runtime::Current().Get<Screen>(); }

    Vec2i Size() const { return _size; }
    Rect Area() const { return {{0, 0}, _size}; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    float Aspect() const { return Vec2(_size).x / Vec2(_size).y; }

    // A window of any size stands for a screen with a diagonal of six inches.
    float Dpi() const { return glm::length(Vec2(_size)) / 6; }

    // For the window, or for whoever stands in for it.
    void SetSize(Vec2i size) {
        size = glm::max(size, 1);
        if (std::exchange(_size, size) != size) OnResized.Raise();
    }

    Event<> OnResized;

private:
    Vec2i _size{375, 812};
};

}  // namespace Engine
