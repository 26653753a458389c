// Draws the borders of a picture: as the mesh that the game zooms into, and as a small preview.
#pragma once

#include <span>

#include "content/cut/borders.h"
#include "data/bundle/picture_bundle.h"

namespace Tindra::Content {

// Wide enough to hide the steps of the masks and the blended pixels of the finished image.
inline constexpr float cLineWidth = 2.6f;

OutlineMesh BuildOutlineMesh(std::span<const Border> borders, Engine::Vec2i size);
Surface DrawLineArtPreview(std::span<const Border> borders, Engine::Vec2i size);

}  // namespace Tindra::Content
