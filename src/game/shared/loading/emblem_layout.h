// The game's emblem: a numbered flower, coloured most of the way round.
#pragma once

#include "engine/ui/layout/placement.h"

namespace Tindra {

// A square with no background of its own; it belongs on white.
Engine::Object& BuildEmblem(Engine::Node parent, float side);

}  // namespace Tindra
