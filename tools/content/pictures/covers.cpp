/*
 * Paints the covers of a pack and a fallback preview on cairo surfaces and returns them as encoded
 * bytes. MakePackCovers crops its first picture into two squares and sets up to two pictures as
 * tilted cards on a gradient banner. SetImage does the scaling, so the pictures need not be
 * square.
 */
#include "content/pictures/covers.h"

#include <numbers>

#include "content/pictures/image_drawing.h"
#include "engine/render/image_codec.h"

namespace Tindra::Content {

namespace fs = std::filesystem;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

constexpr double cTurn = 2 * std::numbers::pi;

constexpr Rgb cWhite = 0xFFFFFF;
constexpr Rgb cInk = 0x2B2D42;
constexpr Rgb cAccent = 0x6C5CE7;
constexpr Rgb cSoftAccent = 0xEFEDFE;
constexpr Rgb cRose = 0xE85D8A;

constexpr int cMiniSide = 384;
constexpr int cMediumSide = 640;
constexpr Vec2i cBannerSize{1056, 400};

struct CardPlace {
    Vec2 center;
    float side;
    double turns;
};
constexpr CardPlace cBannerCards[] = {{{890, 204}, 300, 0.022}, {{716, 224}, 236, -0.025}};
constexpr float cCardBorder = 10;
constexpr float cCardRadius = 26;

std::string EncodeJpeg(const Surface& surface) {
    const Vec2i size = surface.Size();
    Engine::Bitmap bitmap(size, Engine::PixelFormat::Rgb);
    // The rows are turned over on the way: in a surface 400 high, row 0 goes to row 399 of the
    // bitmap.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bitmap.SetPixel({x, size.y - 1 - y}, Engine::Color32::From(Engine::Color::Hex(surface.At(x, y))));
        }
    }
    return Engine::EncodeJpeg(bitmap);
}

// The shape reaches one radius beyond inner on every side. cairo_arc draws the straight edges
// itself by joining each arc to the last point, so the corners must follow the growing angle,
// starting at inner.max.
void FillRounded(cairo_t* context, const Rect& inner, float radius) {
    const Vec2 corners[] = {inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
    double angle = 0;
    for (const Vec2 corner : corners) {
        cairo_arc(context, corner.x, corner.y, radius, angle, angle + cTurn / 4);
        angle += cTurn / 4;
    }
    cairo_fill(context);
}

void DrawCard(cairo_t* context, const fs::path& picture, const CardPlace& place) {
    const Rect box = Rect::FromCenter({0, 0}, Vec2(place.side));
    // For a side of 300 this is a square of 248: radius 26 gives back the 300, and radius 36 adds
    // the white border of 10.
    const Rect inner = box.Expanded(-cCardRadius);
    cairo_save(context);
    cairo_translate(context, place.center.x, place.center.y);
    cairo_rotate(context, place.turns * cTurn);
    SetColor(context, cInk, 0.03);
    // Each layer adds 3 percent of ink, so the shadow is darkest next to the card, where all five
    // overlap.
    for (const float spread : {3, 6, 9, 12, 15})
        FillRounded(context, inner, cCardRadius + cCardBorder + spread);
    SetColor(context, cWhite);
    FillRounded(context, inner, cCardRadius + cCardBorder);
    // cairo ties a source to the transformation in force when it is set, so this has to follow the
    // rotation for the picture to turn with its card.
    SetImage(context, picture, box);
    FillRounded(context, inner, cCardRadius);
    cairo_restore(context);
}

void PaintGradient(cairo_t* context, int width, Rgb left, Rgb right) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, width, 0);
    for (const auto& [offset, rgb] : {std::pair{0, left}, std::pair{1, right}}) {
        const auto color = Engine::Color::Hex(rgb);
        cairo_pattern_add_color_stop_rgb(gradient, offset, color.r, color.g, color.b);
    }
    cairo_set_source(context, gradient);
    // The context holds its own reference to the gradient by now.
    cairo_pattern_destroy(gradient);
    cairo_paint(context);
}

std::string MakeBanner(const std::vector<fs::path>& pictures) {
    Surface banner(cBannerSize);
    const auto context = banner.Draw();
    PaintGradient(context.get(), cBannerSize.x, cAccent, cRose);
    // Runs backwards so that the first picture is painted last and lies on top. A single picture
    // takes only the first place.
    for (std::size_t i = std::min(pictures.size(), std::size(cBannerCards)); i-- > 0;) {
        DrawCard(context.get(), pictures[i], cBannerCards[i]);
    }
    return EncodeJpeg(banner);
}

std::string MakeSquare(const fs::path& picture, int side) {
    Surface square{Vec2i(side)};
    const auto context = square.Draw();
    SetImage(context.get(), picture, {.max = Vec2(side)});
    cairo_paint(context.get());
    return EncodeJpeg(square);
}

}  // namespace

// Needs at least one picture, as both squares take the front one.
AssetCache::Files MakePackCovers(const std::vector<fs::path>& pictures) {
    return {{"preview_mini.jpg", MakeSquare(pictures.front(), cMiniSide)},
            {"preview_medium.jpg", MakeSquare(pictures.front(), cMediumSide)},
            {"preview_big.jpg", MakeBanner(pictures)}};
}

// A pale rosette.
std::string MakeFallbackPreview() {
    constexpr int cPetals = 8;
    constexpr double cPetalRadius = cMiniSide / 8.0;
    Surface preview{Vec2i(cMiniSide)};
    const auto context = preview.Draw();
    SetColor(context.get(), cSoftAccent);
    cairo_paint(context.get());
    cairo_translate(context.get(), cMiniSide / 2.0, cMiniSide / 2.0);
    SetColor(context.get(), cAccent, 0.08);
    for (int petal = 0; petal < cPetals; ++petal) {
        // The turns add up, 45 degrees at a time. Each petal is filled on its own, so the pale
        // colour deepens where they overlap.
        cairo_rotate(context.get(), cTurn / cPetals);
        cairo_arc(context.get(), cPetalRadius, 0, cPetalRadius, 0, cTurn);
        cairo_fill(context.get());
    }
    return preview.EncodePng();
}

}  // namespace Tindra::Content
