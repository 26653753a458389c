// Cuts a flat-colour drawing into the fragments, line art and finished image of a picture.
#pragma once

#include <string_view>

#include "content/cut/surface.h"
#include "data/bundle/picture_bundle.h"

namespace Tindra::Content {

struct Picture {
    PictureBundle bundle;
    Surface finished;
    Surface lineArt;  // Ink on white, already at the size of a preview, where it is crisper than if scaled.
};

struct CutOptions {
    int longSide = 1536;   // In pixels; the other side follows from the drawing's proportions.
    int difficulties = 1;  // They share fragments and line art; each tells more shades apart than the last.
};

// Safe on any thread. Throws std::runtime_error when the text is not an SVG drawing.
Picture Cut(std::string_view svg, const CutOptions& options = {});

}  // namespace Tindra::Content
