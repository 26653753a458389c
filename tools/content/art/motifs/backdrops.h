// Quiet grounds for a figure to stand against.
#pragma once

#include "content/art/sketch.h"

namespace Tindra::Content {

// Covers the sheet with stripes, rays or an alcove.
void DrawWallpaper(Sketch& sketch, int hue);

// Planks along the foot of the sheet.
void DrawTable(Sketch& sketch, int hue);

// A spray of flowers and leaves in each corner.
void DrawCornerPosies(Sketch& sketch, int hue);

}  // namespace Tindra::Content
