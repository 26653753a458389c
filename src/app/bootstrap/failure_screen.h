// Tells the player that the game could not load, and offers the way out.
#pragma once

namespace Engine {
class Object;
}

namespace Tindra {

// It survives scene changes.
Engine::Object& BuildFailureScreen(Engine::Object& parent);

}  // namespace Tindra
