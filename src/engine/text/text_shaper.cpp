/*
 * Appends the glyphs of one span to the caller's row: its icon first, if it names one, then its
 * text. The text is decoded, cut into runs of one font and size, and each run is shaped by its
 * font, whose offsets and advances are in font sizes and are scaled here. Each glyph points to the
 * look inside the span, so the spans must stay in place for as long as the row is read.
 */
#include "engine/text/text_shaper.h"

#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/text/font_face.h"

namespace Engine {
namespace {

constexpr float cSmallCapsScale = 0.8f;
// Icons have a margin of their own, so at the size of the text they would look small.
constexpr float cIconScale = 1.2f;

Font BolderThan(Font font) {
    if (font == Font::Body || font == Font::SemiBold) return Font::Bold;
    return font == Font::Bold ? Font::ExtraBold : font;
}

// The first font that has the character wins, the preferred one before the fallbacks. If none has
// it, the preferred font shapes it all the same.
Font FontFor(char32_t character, Font preferred) {
    for (const Font font : {preferred, Font::Bold, Font::Heading}) {
        if (FontFace::Of(font).Has(character)) return font;
    }
    return preferred;
}

GlyphRole RoleOf(char32_t character) {
    switch (character) {
        case U'\n': return GlyphRole::NewLine;
        case U' ':
        case U'\u200B': return GlyphRole::Space;
        case U'-':
        case U'–':
        case U'—': return GlyphRole::Hyphen;
        default: return GlyphRole::Letter;
    }
}

// Malformed bytes become U+FFFD. A tab turns into a space before control characters are dropped,
// or it would vanish with them; "\r\n" leaves just the newline.
std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, offset, length, character);  // NOLINT(bugprone-inc-dec-in-conditions)
        if (character == '\t') character = ' ';
        if (character >= ' ' || character == '\n') characters += static_cast<char32_t>(character);
    }
    return characters;
}

// Characters of one font and size, which are shaped together.
struct Run {
    Font font = Font::Body;
    float size = 0;
    std::u32string characters;
};

std::vector<Run> SplitIntoRuns(const TextSpan& span, Font font) {
    std::vector<Run> runs;
    for (char32_t character : Decode(span.text)) {
        float size = span.look.size;
        if (span.look.isSmallCaps && u_islower(static_cast<UChar32>(character))) {
            character = static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
            size *= cSmallCapsScale;
        }
        // Chosen after the change to a capital, since the font must have the character that is
        // shown. "Ab" in small caps at size 20 makes two runs: "A" at 20 and "B" at 16.
        const Font chosen = FontFor(character, font);
        if (runs.empty() || runs.back().font != chosen || runs.back().size != size)
            runs.push_back({chosen, size, {}});
        runs.back().characters += character;
    }
    return runs;
}

void ShapeRun(const Run& run, const TextLook& look, std::vector<RowGlyph>& row) {
    std::optional<std::size_t> previous;
    for (const ShapedGlyph& shaped : FontFace::Of(run.font).Shape(run.characters)) {
        // Several glyphs may come from one character. Those after the first are marks, so that
        // line breaking keeps them together.
        const bool isMark = std::exchange(previous, shaped.character) == shaped.character;
        row.push_back({{run.font, shaped.index, run.size, shaped.offset * run.size, look.color},
                       shaped.advance * run.size,
                       isMark ? GlyphRole::Mark : RoleOf(run.characters[shaped.character]),
                       &look});
    }
}

void ShapeIcon(const TextSpan& span, Font textFont, std::vector<RowGlyph>& row) {
    const FontFace& icons = FontFace::Of(Font::Icons);
    const std::uint32_t index = icons.GlyphNamed(span.icon);
    if (index == 0) return;
    const float size = span.look.size * cIconScale;
    // Lines up the icon's middle with half the height of the text's capitals. The two terms use
    // different sizes, because the icon is larger than the text.
    const float rise = FontFace::Of(textFont).CapHeight() * span.look.size / 2 - icons.Middle() * size;
    row.push_back(
        {{Font::Icons, index, size, {0, rise}, span.look.color}, size, GlyphRole::Letter, &span.look});
}

}  // namespace

void ShapeSpan(const TextSpan& span, Font font, std::vector<RowGlyph>& row) {
    if (!span.icon.empty()) ShapeIcon(span, font, row);
    for (const Run& run : SplitIntoRuns(span, span.look.isBold ? BolderThan(font) : font)) {
        ShapeRun(run, span.look, row);
    }
}

}  // namespace Engine
