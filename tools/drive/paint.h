// Colours the open picture with fingers alone: picking colours, panning, zooming and tapping.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Tindra::Drive {

class Arguments;
class Player;

// Takes a number of fragments, or "all". Throws std::runtime_error when a tap paints nothing.
void Paint(Player& player, Arguments& arguments);

// Waits until the picture is ready for painting.
void Painted(Player& player, Arguments& arguments);

// Where a tap would paint now, if anywhere.
std::optional<Engine::Vec2> FragmentInReach();

}  // namespace Tindra::Drive
