/*
 * Looks icons up by glyph name in the icon font and draws them centred in a square, either into a
 * draw list or onto a texture of their own. It also keeps the table of named sprites that rich
 * text asks for. A glyph number of zero stands for an unknown icon throughout.
 */
#include "engine/text/icons.h"

#include <map>

#include "engine/render/draw_list.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_painter.h"

namespace Engine {
namespace {

std::uint32_t GlyphOf(std::string_view name) {
    return FontFace::Of(Font::Icons).GlyphNamed(std::string(name));
}

// From the centre of an icon's square to its pen.
Vec2 PenOffset(float side) {
    // Takes the glyph to be as wide as its size. With a side of 20 and a middle of 0.3 the pen
    // stands 10 to the left and 6 down.
    return Vec2(-0.5f, -FontFace::Of(Font::Icons).Middle()) * side;
}

auto& TextSprites() {
    // Made on first use, so sprites can be defined before main. The transparent comparison finds a
    // string_view without a copy.
    static std::map<std::string, TextSprite, std::less<>> sprites;
    return sprites;
}

}  // namespace

bool HasIcon(std::string_view name) {
    return GlyphOf(name) != 0;
}

void DrawIcon(DrawList& list, const Affine& transform, const Rect& rect, std::string_view name,
              const Color& color) {
    const std::uint32_t glyph = GlyphOf(name);
    if (glyph == 0 || !list.IsVisible(transform, rect)) return;
    const float side = std::min(rect.Width(), rect.Height());
    GlyphPainter(list, transform)
        .Draw({Font::Icons, glyph, side, rect.Center() + PenOffset(side), {}}, color);
}

Sprite MakeIconSprite(std::string_view name, int side) {
    Bitmap square(Vec2i(side), PixelFormat::Alpha);
    if (const std::uint32_t glyph = GlyphOf(name); glyph != 0) {
        const auto size = static_cast<float>(side);
        const auto [alpha, offset] = FontFace::Of(Font::Icons).Rasterise(glyph, size);
        // From the lower-left corner of the square, to a whole pixel since the bitmap is copied as
        // it is. For a size of 64 and a middle of 0.375 the pen is at (0, 8).
        square.Blit(alpha, alpha.Area(), Vec2i(glm::round(size / 2 + PenOffset(size))) + offset);
    }
    return {MakeTexture(std::move(square), {.filter = TextureFilter::Mipmapped})};
}

void DefineTextSprite(std::string name, TextSprite sprite) {
    // A later definition replaces an earlier one of the same name.
    TextSprites().insert_or_assign(std::move(name), std::move(sprite));
}

TextSprite FindTextSprite(std::string_view name) {
    const auto found = TextSprites().find(name);
    return found != TextSprites().end() ? found->second : TextSprite{std::string(name), {}};
}

}  // namespace Engine
