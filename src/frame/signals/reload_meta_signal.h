// Asks the bootstrap to restart the game, inside the process, into the main scene.
#pragma once

#include "frame/signals/signal_tower.h"

namespace Orvane {

struct ReloadMetaSignal final : ISignal {};

}  // namespace Orvane
