// Draws finished pictures into covers and contact sheets.
#pragma once

#include <filesystem>

#include "content/cut/surface.h"

namespace Tindra::Content {

void SetColor(cairo_t* context, Rgb color, double alpha = 1);

// Makes the PNG file the source, scaled to cover the box and centred on it. Throws when it does not load.
void SetImage(cairo_t* context, const std::filesystem::path& png, const Engine::Rect& box);

}  // namespace Tindra::Content
