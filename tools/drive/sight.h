// What a player can see of the scene tree, and where on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class Object;
}

namespace Tindra::Drive {

// Good until the next frame.
struct SeenObject {
    Engine::Object* object;
    int depth;
    Engine::Rect area;  // In screen pixels from the bottom left, less what is clipped or off the screen.
    std::string text;
};

// The active objects that are not faded out, clipped away or off the screen, in tree order.
std::vector<SeenObject> LookAtScreen();

// `name` may have ancestors' names before it, not necessarily all: "Settings/Close".
std::vector<SeenObject> LookFor(std::string_view name);

// Whether a tap on its middle would hit it.
bool IsUncovered(const SeenObject& seen);

// Between a script's coordinates, which count from the top left, and the engine's; either way.
Engine::Vec2 FlipY(Engine::Vec2 point);

}  // namespace Tindra::Drive
