// The launcher of the real game, for the programs that host it.
#pragma once

#include "app/game.h"
#include "app/options.h"

namespace Tindra {

inline std::shared_ptr<void> LaunchGame(const Options& options) {
    return std::make_shared<Game>(GameOptions{.serverUrl = options.server});
}

}  // namespace Tindra
