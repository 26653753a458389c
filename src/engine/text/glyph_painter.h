// Puts glyphs into a draw list, from an atlas that holds each at the size it has on the screen.
#pragma once

#include "engine/text/text_layout.h"

namespace Engine {

class GlyphPainter final {
public:
    GlyphPainter(DrawList& list, const Affine& transform);

    void Draw(const PlacedGlyph& glyph, const Color& color) const;
    void DrawZoomable(const PlacedGlyph& glyph, const Color& color) const;

private:
    DrawList& _list;
    Affine _toPixels;
    float _scale;
    bool _isUpright;
};

}  // namespace Engine
