// Decides when to ask the player for a rating, and thanks them once.
#pragma once

#include "engine/core/event.h"

namespace config_game {
class Reward;
}

namespace Tindra::RateUsController {

// On each return to the main screen.
void TryShowing();
// Ends the asking for good. Only the first call gives anything.
void ShareRewards();
// Starts the cool-down.
void OnLater();

// The reward has been given.
const Engine::Event<const config_game::Reward&>& OnShareReward();

}  // namespace Tindra::RateUsController
