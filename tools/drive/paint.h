// Colours the open picture with fingers alone: picking colours, panning, zooming and tapping.
#pragma once

namespace Tindra::Drive {

class Arguments;
class Player;

// Takes a number of fragments, or "all". Throws std::runtime_error when a tap paints nothing.
void Paint(Player& player, Arguments& arguments);

}  // namespace Tindra::Drive
