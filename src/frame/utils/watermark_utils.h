// Stamps the game's mark on a picture that leaves the game.
#pragma once

#include "engine/render/bitmap.h"

namespace Orvane::WatermarkUtils {

// In place: 35 % as wide as the picture, and 5 % of that width away from the right and bottom edges.
Engine::Bitmap& AddWatermarkToBottomRight(Engine::Bitmap& source, const Engine::Bitmap& watermark,
                                          float alphaMultiplier);

}  // namespace Orvane::WatermarkUtils
