// Turns spans of text into one long row of glyphs, choosing a font for each character.
#pragma once

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace Engine {

// What a glyph means to line breaking. A mark belongs to the glyph before it.
enum class GlyphRole : std::uint8_t { Letter, Mark, Hyphen, Space, NewLine };

struct RowGlyph {
    // Its position is an offset from the pen.
    PlacedGlyph glyph;
    float advance = 0;
    GlyphRole role = GlyphRole::Letter;
    // Points into the span that it came from.
    const TextLook* look = nullptr;
};

void ShapeSpan(const TextSpan& span, Font font, std::vector<RowGlyph>& row);

}  // namespace Engine
