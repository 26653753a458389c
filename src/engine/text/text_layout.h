// A text shaped and broken into lines for a box, ready to be measured and drawn at any scale.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/text_style.h"

namespace Engine {

class DrawList;
struct TextLine;

// One rectangle for each line that a link touches.
struct TextLink {
    std::string id;
    Rect rect;
};

struct PlacedGlyph {
    Font font = Font::Body;
    std::uint32_t index = 0;
    float size = 0;
    // On the baseline, from the top of the block and the edge that the text is aligned to.
    Vec2 position{0};
    // Set by a tag; otherwise the colour that the text is drawn in.
    std::optional<Color> color;
};

class TextLayout final {
public:
    static constexpr float cUnbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view utf8, const TextStyle& style, Vec2 box = Vec2(cUnbounded));

    // The room that the lines take. An empty text takes none.
    Vec2 Size() const { return _size; }
    // Smaller than the style's when the text had to shrink.
    float FontSize() const { return _style.size; }
    int LineCount() const { return _lineCount; }
    bool IsTruncated() const { return _isTruncated; }
    bool BreaksWord() const { return _breaksWord; }
    // A character is in none of the fonts.
    bool LacksGlyphs() const;
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }

    // These align the text within `rect`.
    Rect Block(const Rect& rect) const;
    void Draw(DrawList& list, const Affine& transform, const Rect& rect, const Color& color) const;
    std::vector<TextLink> Links(const Rect& rect) const;

private:
    void AddLine(const TextLine& line, float scale);
    Vec2 Anchor(const Rect& rect) const;

    TextStyle _style;
    Vec2 _size{0};
    int _lineCount = 0;
    bool _isTruncated = false;
    bool _breaksWord = false;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<TextLink> _links;
};

// The words of a rich text, without its tags.
std::string PlainText(std::string_view richText);

}  // namespace Engine
