// One run of the game on the current runtime, from its first scene to the release of all that it holds.
#pragma once

#include <optional>
#include <string>

namespace Tindra {

struct GameSetup;

struct GameOptions {
    // Switches to the online transport, with this as the local server.
    std::optional<std::string> serverUrl;
};

// Make it once the platform's adapters and the assets are installed, and destroy it before the runtime.
class Game final {
public:
    explicit Game(const GameOptions& options);
    Game(const GameOptions& options, const GameSetup& setup);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();
};

}  // namespace Tindra
