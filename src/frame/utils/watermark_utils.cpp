/*
 * Draws a scaled copy of the mark into the picture's own pixels, tracing each stamped pixel back
 * to one pixel of the mark and blending it in by that pixel's alpha.
 */
#include "frame/utils/watermark_utils.h"

#include <cmath>

namespace Orvane::WatermarkUtils {
namespace {

using namespace Engine;

constexpr float cWidthShare = 0.35f;
constexpr float cMarginShare = 0.05f;

Vec2i RoundHalfToEven(Vec2 value) {
    return {std::nearbyint(value.x), std::nearbyint(value.y)};
}

Color32 Blend(Color32 under, Color32 mark, float alphaMultiplier) {
    // Clamped, so a multiplier above 1 cannot push a channel out of the byte range.
    const float share = Clamp01(mark.a / 255.0f * alphaMultiplier);
    const auto mix = [share](float from, float to) {
        return static_cast<std::uint8_t>(std::lround(Lerp(from, to, share)));
    };
    return {mix(under.r, mark.r), mix(under.g, mark.g), mix(under.b, mark.b), mix(under.a, mark.a)};
}

}  // namespace

Bitmap& AddWatermarkToBottomRight(Bitmap& source, const Bitmap& watermark, float alphaMultiplier) {
    if (watermark.IsEmpty()) return source;
    const auto width = static_cast<float>(source.Width());
    const float scale = width * cWidthShare / static_cast<float>(watermark.Width());
    const auto margin = static_cast<int>(width * cMarginShare);
    const Vec2i size = RoundHalfToEven(Vec2(watermark.Size()) * scale);
    // Rows count up from the bottom. A picture 1000 wide gets a stamp 350 wide with its left edge
    // at 600.
    const Vec2i corner{source.Width() - size.x - margin, margin};

    // A wide, low picture cuts the stamp off at its top edge.
    const PixelRect stamp = PixelRect{corner, size}.Intersection(source.Area());
    for (int y = stamp.position.y; y < stamp.End().y; ++y) {
        for (int x = stamp.position.x; x < stamp.End().x; ++x) {
            const Vec2i at{x, y};
            // Rounding can pass the last pixel: at scale 2, column 199 of a mark 100 wide gives
            // 99.5, rounds to 100 and is held at 99.
            const Vec2i sample = glm::min(RoundHalfToEven(Vec2(at - corner) / scale), watermark.Size() - 1);
            source.SetPixel(at, Blend(source.Pixel(at), watermark.Pixel(sample), alphaMultiplier));
        }
    }
    return source;
}

}  // namespace Orvane::WatermarkUtils
