// The game's mark for pictures that leave it.
#pragma once

#include "engine/render/bitmap.h"

namespace Tindra {

// The game's name on a pill, which can be read over any colours.
Engine::Bitmap DrawWatermark();

}  // namespace Tindra
