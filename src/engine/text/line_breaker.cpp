/*
 * Cuts a row into lines greedily: it takes as many glyphs as fit, trims the spaces at the end and
 * goes on with the rest. The lines are views into the row, which must outlive them.
 */
#include "engine/text/line_breaker.h"

namespace Engine {
namespace {

struct Break {
    std::size_t length = 0;
    bool isInsideWord = false;
};

// With glyphs 10 wide and a width of 50, "ab cdef" overflows at the "e". The last chance was after
// the space, so the line takes 3 glyphs and "cdef" is left for the next.
Break FindBreak(std::span<const RowGlyph> row, float maxWidth) {
    std::size_t lastChance = 0;
    float width = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const GlyphRole role = row[i].role;
        if (role == GlyphRole::NewLine) return {i};
        width += row[i].advance;
        // The first glyph stays even if it is too wide, or the loop in BreakLines would not
        // advance. Spaces may pass the edge because they are trimmed later.
        const bool mayHang = i == 0 || role == GlyphRole::Space || role == GlyphRole::Mark;
        if (!mayHang && width > maxWidth + cFitTolerance)
            return lastChance > 0 ? Break{lastChance} : Break{i, true};
        // A hyphen that starts a word is a minus sign.
        const bool joinsWords = role == GlyphRole::Hyphen && i > lastChance;
        if (role == GlyphRole::Space || joinsWords) lastChance = i + 1;
    }
    return {row.size()};
}

TextLine Measure(std::span<const RowGlyph> glyphs, float sizeIfEmpty) {
    TextLine line{.glyphs = glyphs, .size = glyphs.empty() ? sizeIfEmpty : 0};
    // Spaces at the end still count towards the size, as they are dropped only afterwards.
    for (const RowGlyph& glyph : glyphs) {
        line.width += glyph.advance;
        line.size = std::max(line.size, glyph.look->size);
    }
    line.DropTrailingSpaces();
    return line;
}

}  // namespace

// The line must not be empty.
void TextLine::DropLastGlyph() {
    width -= glyphs.back().advance;
    glyphs = glyphs.first(glyphs.size() - 1);
}

void TextLine::DropTrailingSpaces() {
    while (!glyphs.empty() && glyphs.back().role == GlyphRole::Space) DropLastGlyph();
}

std::vector<TextLine> BreakLines(std::span<const RowGlyph> row, float maxWidth) {
    std::vector<TextLine> lines;
    while (!row.empty()) {
        const auto [length, isInsideWord] = FindBreak(row, maxWidth);
        lines.push_back(Measure(row.first(length), row.front().look->size));
        lines.back().endsInsideWord = isInsideWord;
        row = row.subspan(length);
        // The line feed belongs to neither line. So "a\n" gives one line and "a\n\nb" gives three,
        // the middle one empty.
        if (!row.empty() && row.front().role == GlyphRole::NewLine) row = row.subspan(1);
    }
    return lines;
}

}  // namespace Engine
