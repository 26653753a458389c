// Breaks a row of glyphs into lines.
#pragma once

#include <span>

#include "engine/text/text_shaper.h"

namespace Engine {

// Rounding must not make a text too large for a box that was measured from it.
constexpr float cFitTolerance = 0.01f;

struct TextLine {
    // Without the spaces or the line feed that end it.
    std::span<const RowGlyph> glyphs;
    float width = 0;
    // The largest size of text on it.
    float size = 0;
    bool endsInsideWord = false;

    void DropLastGlyph();
    void DropTrailingSpaces();
};

// Breaks after spaces and hyphens, and inside a word only when it is too long for a line of its own.
std::vector<TextLine> BreakLines(std::span<const RowGlyph> row, float maxWidth);

}  // namespace Engine
