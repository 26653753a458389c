/*
 * Shapes the text into one row at full size, breaks it into lines, and shrinks or shortens them to
 * fit the box. Glyphs and links are then stored relative to an anchor, at the top of the block and
 * at the left, centre or right by alignment. Drawing and link lookup only add the place of that
 * anchor in a given rectangle, so one layout can be used in several rectangles.
 */
#include "engine/text/text_layout.h"

#include "engine/render/draw_list.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/line_breaker.h"

namespace Engine {
namespace {

constexpr float cShrinkStep = 0.5f;

// 0, 0.5 or 1, from the left or from the top.
template <class Align>
float FractionOf(Align align) {
    return static_cast<float>(align) / 2;
}

// How many of the lines fit into the height.
std::size_t CountWithin(std::span<const TextLine> lines, float lineHeight, float height) {
    std::size_t count = 0;
    for (const TextLine& line : lines) {
        height -= line.size * lineHeight;
        if (height < -cFitTolerance) break;
        ++count;
    }
    return count;
}

// A word broken in two counts as too wide, so the text shrinks further before it is left that way.
bool Fits(std::span<const TextLine> lines, float lineHeight, Vec2 box) {
    const auto isTooWide = [&](const TextLine& line) {
        return line.endsInsideWord || line.width > box.x + cFitTolerance;
    };
    return CountWithin(lines, lineHeight, box.y) == lines.size() && std::ranges::none_of(lines, isTooWide);
}

// Shortens the line until an ellipsis fits behind it. `storage` then holds its glyphs.
void EndInEllipsis(TextLine& line, Font font, const TextLook& look, float width,
                   std::vector<RowGlyph>& storage) {
    std::vector<RowGlyph> dots;
    ShapeSpan({.look = look, .text = "…"}, font, dots);
    RowGlyph& ellipsis = dots.front();
    // The span handed to ShapeSpan ends with that call, so the look is set to the caller's, which
    // lives on.
    ellipsis.look = &look;
    while (!line.glyphs.empty() && line.width + ellipsis.advance > width) line.DropLastGlyph();
    line.DropTrailingSpaces();
    // The line was a view into the row. It now needs glyphs of its own, and `storage` must stay
    // unchanged until the line has been added.
    storage.assign(line.glyphs.begin(), line.glyphs.end());
    storage.push_back(ellipsis);
    line.glyphs = storage;
    line.width += ellipsis.advance;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const TextStyle& style, Vec2 box) : _style(style) {
    // Leaves an empty layout, also for a size that is not a number.
    if (utf8.empty() || !(style.size > 0)) return;
    const std::vector<TextSpan> spans =
        style.richText ? ParseRichText(utf8, style.size)
                       : std::vector<TextSpan>{{{.size = style.size}, std::string(utf8), {}}};
    std::vector<RowGlyph> row;
    for (const TextSpan& span : spans) ShapeSpan(span, style.font, row);

    // A shrunken text breaks as the full-sized one would in a larger box, so it is shaped only once.
    std::vector<TextLine> lines;
    Vec2 room = box;
    while (true) {
        lines = BreakLines(row, style.wraps ? room.x : cUnbounded);
        // Ends when shrinking is off, when the smallest size is reached or when the text fits.
        if (style.minSize <= 0 || _style.size <= style.minSize || Fits(lines, style.lineHeight, room)) break;
        _style.size = std::max(_style.size - cShrinkStep, style.minSize);
        // A size of 20 shrunk to 16 makes a box 100 wide count as 125. A line of 120 then fits,
        // and AddLine scales it to 96.
        room = box * (style.size / _style.size);
    }

    // With an ellipsis at least one line is shown, even in a box too low for it. Without one,
    // lines may run out of the box.
    const std::size_t shown = style.ellipsis
                                  ? std::max<std::size_t>(CountWithin(lines, style.lineHeight, room.y), 1)
                                  : lines.size();
    std::vector<RowGlyph> shortened;
    for (std::size_t i = 0; i < std::min(shown, lines.size()); ++i) {
        TextLine& line = lines[i];
        const bool hidesLines = i + 1 == shown && shown < lines.size();
        // A line that is too wide, as without wrapping, is shortened even if no lines are hidden.
        if (style.ellipsis && (hidesLines || line.width > room.x + cFitTolerance)) {
            const TextLook& look = *(line.glyphs.empty() ? row.front() : line.glyphs.back()).look;
            EndInEllipsis(line, style.font, look, room.x, shortened);
            _isTruncated = true;
        }
        AddLine(line, _style.size / style.size);
    }
}

void TextLayout::AddLine(const TextLine& line, float scale) {
    const float top = -_size.y;
    const float height = line.size * scale * _style.lineHeight;
    // Capitals and digits sit in the middle of the line, so a label looks centred on its button.
    const float baseline = top - (height + FontFace::Of(_style.font).CapHeight() * line.size * scale) / 2;
    // Zero is the anchor: the pen starts there, half a width before it or a whole width before it.
    float pen = -line.width * scale * FractionOf(_style.align);
    const std::optional<std::string>* openLink = nullptr;
    for (const RowGlyph& item : line.glyphs) {
        // A space moves the pen and widens a link but places no glyph.
        if (item.role != GlyphRole::Space) {
            PlacedGlyph& glyph = _glyphs.emplace_back(item.glyph);
            glyph.size *= scale;
            glyph.position = glyph.position * scale + Vec2(pen, baseline);
        }
        const auto& link = item.look->link;
        // Neighbouring glyphs with equal links share a rectangle. A link that goes on in the next
        // line gets another one there.
        if (link && (!openLink || *openLink != link))
            _links.push_back({*link, {{pen, top - height}, {pen, top}}});
        pen += item.advance * scale;
        if (link) _links.back().rect.max.x = pen;
        openLink = &link;
    }
    _size = {std::max(_size.x, line.width * scale), _size.y + height};
    _breaksWord |= line.endsInsideWord;
    ++_lineCount;
}

bool TextLayout::LacksGlyphs() const {
    // Zero is the font's glyph for a missing character.
    return std::ranges::any_of(_glyphs, [](const PlacedGlyph& glyph) { return glyph.index == 0; });
}

// The top of the block. A block 40 high in the middle of a rectangle 100 high starts 30 below its
// top.
Vec2 TextLayout::Anchor(const Rect& rect) const {
    return {rect.min.x + rect.Width() * FractionOf(_style.align),
            rect.max.y - (rect.Height() - _size.y) * FractionOf(_style.verticalAlign)};
}

Rect TextLayout::Block(const Rect& rect) const {
    const Vec2 corner = Anchor(rect) - Vec2(_size.x * FractionOf(_style.align), _size.y);
    return {corner, corner + _size};
}

void TextLayout::Draw(DrawList& list, const Affine& transform, const Rect& rect, const Color& color) const {
    // The margin is for glyphs that reach beyond the measured block.
    if (_glyphs.empty() || !list.IsVisible(transform, Block(rect).Expanded(_style.size / 2))) return;

    const Affine placed = transform * Affine{.origin = Anchor(rect)};
    const GlyphPainter painter(list, placed);
    for (const PlacedGlyph& glyph : _glyphs) {
        // The alphas are multiplied, so fading the whole text fades its coloured parts too.
        const Color shade = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        if (_style.zoomable) {
            painter.DrawZoomable(glyph, shade);
        } else {
            painter.Draw(glyph, shade);
        }
    }
}

std::vector<TextLink> TextLayout::Links(const Rect& rect) const {
    const Vec2 anchor = Anchor(rect);
    std::vector<TextLink> links = _links;
    for (TextLink& link : links) link.rect = {link.rect.min + anchor, link.rect.max + anchor};
    return links;
}

std::string PlainText(std::string_view richText) {
    std::string words;
    // Icons add nothing, and a br tag adds a line feed.
    for (const TextSpan& span : ParseRichText(richText, TextStyle().size)) words += span.text;
    return words;
}

}  // namespace Engine
