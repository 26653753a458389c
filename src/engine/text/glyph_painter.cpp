/*
 * Draws glyphs as sprites from two atlases that are filled on demand and shared by the painters.
 * The usual path works out the glyph's size on the screen, rounds it to limit the number of
 * bitmaps, and draws an upright glyph pixel for pixel or a turned one through the transform. The
 * zoomable path stretches one distance field per glyph to whatever size is asked for.
 */
#include "engine/text/glyph_painter.h"

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/font_face.h"

namespace Engine {
namespace {

constexpr float cDistanceFieldSize = 64;
// Larger glyphs are stretched from this size.
constexpr float cLargestSize = 400;
// Up to this size a quarter of a pixel shows, in a glyph's size and in its place on the line.
constexpr float cLargestFineSize = 32;
constexpr float cFineSteps = 4;

struct AtlasGlyph {
    Sprite sprite;
    // In pixels from the pen.
    Rect rect;
};

class GlyphAtlas final {
public:
    explicit GlyphAtlas(int side) : _atlas(PixelFormat::Alpha, side) {}

    // Calls `rasterise` only for a key it does not hold. A glyph without pixels is stored with an
    // empty sprite, so it is not drawn again either. The reference holds until a later miss clears
    // the atlas.
    template <class Rasterise>
    const AtlasGlyph& Get(std::uint64_t key, Rasterise rasterise) {
        if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
        // Animations leave sizes behind that nobody needs, and two pages would split the batches.
        if (_atlas.PageCount() > 1) {
            // The two go together, as the stored sprites lie on the atlas's pages.
            _atlas.Clear();
            _glyphs.clear();
        }
        const auto [alpha, offset] = rasterise();
        return _glyphs[key] = {alpha.IsEmpty() ? Sprite() : _atlas.Add(alpha),
                               {offset, offset + alpha.Size()}};
    }

private:
    TextureAtlas _atlas;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
};

// Font, shift, size and glyph number each have bits of their own. Shift and size are already whole
// quarters, so the casts lose nothing: a size of 12.25 gives 49 and a shift of 0.5 gives 2.
std::uint64_t KeyOf(const PlacedGlyph& glyph, float pixelSize, float shift) {
    const auto steps = [](float pixels) { return static_cast<std::uint64_t>(pixels * cFineSteps); };
    return static_cast<std::uint64_t>(glyph.font) << 56 | steps(shift) << 48 | steps(pixelSize) << 32 |
           glyph.index;
}

const AtlasGlyph& BitmapOf(const PlacedGlyph& glyph, float pixelSize, float shift) {
    static GlyphAtlas atlas(2048);
    return atlas.Get(KeyOf(glyph, pixelSize, shift),
                     [&] { return FontFace::Of(glyph.font).Rasterise(glyph.index, pixelSize, shift); });
}

const AtlasGlyph& DistanceFieldOf(const PlacedGlyph& glyph) {
    static GlyphAtlas atlas(1024);
    return atlas.Get(KeyOf(glyph, 0, 0), [&] {
        return FontFace::Of(glyph.font).RasteriseDistanceField(glyph.index, cDistanceFieldSize);
    });
}

// With 4 steps 12.3 becomes 12.25, and with 1 step it becomes 12.
float RoundToSteps(float pixels, float stepsPerPixel) {
    return std::round(pixels * stepsPerPixel) / stepsPerPixel;
}

Rect Scaled(const Rect& rect, float scale, Vec2 pen) {
    return {rect.min * scale + pen, rect.max * scale + pen};
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Affine& transform)
    : _list(list),
      _toPixels(list.View() * transform),
      _scale(std::max(glm::length(_toPixels.xAxis), glm::length(_toPixels.yAxis))) {
    // Zero for an even scale without turn or mirroring. A thousandth of the scale is allowed for
    // rounding.
    const float skew =
        glm::distance(_toPixels.xAxis, {_scale, 0}) + glm::distance(_toPixels.yAxis, {0, _scale});
    _isUpright = skew < _scale / 1000;
}

void GlyphPainter::Draw(const PlacedGlyph& glyph, const Color& color) const {
    const float exactSize = glyph.size * _scale;
    // Written so that a size that is not a number is turned away as well.
    if (!(exactSize >= 1)) return;
    const float steps = exactSize <= cLargestFineSize ? cFineSteps : 1;
    const float pixelSize = RoundToSteps(std::min(exactSize, cLargestSize), steps);

    if (_isUpright && exactSize <= cLargestSize) {
        const Vec2 pen = _toPixels(glyph.position);
        const float x = RoundToSteps(pen.x, steps);
        // The whole pixel places the sprite and the rest goes into the bitmap. An x of 10.37 is
        // rounded to 10.25, so the sprite stands at 10 and its glyph is shifted by 0.25. The
        // height takes whole pixels only.
        const Vec2 pixel{std::floor(x), std::round(pen.y)};
        const auto& [sprite, rect] = BitmapOf(glyph, pixelSize, x - pixel.x);
        if (sprite) _list.AddGlyph({}, Scaled(rect, 1, pixel), sprite, color, QuadSource::Glyph);
    } else if (const auto& [sprite, rect] = BitmapOf(glyph, pixelSize, 0); sprite) {
        // The bitmap is in pixels, so it is first brought back to the text's own units. A glyph of
        // size 20 at a scale of 2 has a bitmap for 40, which is halved here and doubled again by
        // the transform.
        _list.AddGlyph(_toPixels, Scaled(rect, glyph.size / pixelSize, glyph.position), sprite, color,
                       QuadSource::Glyph);
    }
}

void GlyphPainter::DrawZoomable(const PlacedGlyph& glyph, const Color& color) const {
    const auto& [sprite, rect] = DistanceFieldOf(glyph);
    if (!sprite) return;
    _list.AddGlyph(_toPixels, Scaled(rect, glyph.size / cDistanceFieldSize, glyph.position), sprite, color,
                   QuadSource::DistanceField);
}

}  // namespace Engine
