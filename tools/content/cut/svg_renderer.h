// Renders an SVG drawing twice over: once to find its regions, and once to look at.
#pragma once

#include <string_view>

#include "content/cut/surface.h"

namespace Tindra::Content {

struct Rendering {
    Surface flat;    // Without anti-aliasing: every pixel has the colour of one shape.
    Surface smooth;  // With it.
};

// On white. Throws std::runtime_error when the text is not a drawing with a size or a view box.
Rendering RenderSvg(std::string_view svg, int longSide);

}  // namespace Tindra::Content
