// One font file: it shapes runs of text and draws glyphs. Lengths are in font sizes. Frame loop only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

namespace Engine {

struct ShapedGlyph {
    std::uint32_t index = 0;
    // The first of the characters that it stands for.
    std::size_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

struct GlyphBitmap {
    Bitmap alpha;
    // Of the lower-left corner from the pen, in pixels.
    Vec2i offset{0};
};

class FontFace final {
public:
    // Loads it on first use. Throws std::runtime_error when its file is missing.
    static FontFace& Of(Font font);

    ~FontFace();

    bool Has(char32_t character) const;
    // Zero when there is none.
    std::uint32_t GlyphNamed(const std::string& name) const;

    float CapHeight() const;
    // How far above the baseline the middle of the font's em square lies.
    float Middle() const;

    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;

    // `shift` moves the glyph right by a fraction of a pixel.
    GlyphBitmap Rasterise(std::uint32_t glyph, float pixelSize, float shift = 0);
    GlyphBitmap RasteriseDistanceField(std::uint32_t glyph, float pixelSize);

private:
    struct Handles;

    explicit FontFace(Font font);

    std::unique_ptr<Handles> _handles;
    Font _font;
};

}  // namespace Engine
