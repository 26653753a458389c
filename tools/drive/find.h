// Plays the open hidden-pet level with one finger: panning, and tapping pets or the empty ground.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Tindra::Drive {

class Arguments;
class Player;

// Takes a number of pets, or "all". Throws std::runtime_error when a pet cannot be reached.
void Find(Player& player, Arguments& arguments);

// Takes a number of taps, and pauses before each for long enough that it counts.
void Miss(Player& player, Arguments& arguments);

// Where a tap would find a pet now, if anywhere.
std::optional<Engine::Vec2> PetInReach();

}  // namespace Tindra::Drive
