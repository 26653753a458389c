/*
 * Draws the shading patterns in code, once, when the database is first asked for. Each pattern is
 * a distance function over the unit tile, and MakeShading samples it at every pixel and turns the
 * distance into a blend of two colours.
 */
#include "game/shared/widgets/shading_database.h"

#include "engine/ui/theme.h"
#include "frame/locator/process_wide.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr int cTileSide = 64;
constexpr float cTilesInPreview = 2;

// A pattern gives the distance from a point of the unit tile to the edge of its marks, negative inside one.
float Checks(Vec2 point) {
    // Gives the distance to the nearest cell edge on each axis, with cells half a tile wide. At
    // (0.1, 0.25) it is (0.1, 0.25); the smaller counts, and as both coordinates lie in the same
    // half, the result is -0.1, inside a mark.
    const Vec2 toEdge = glm::abs(glm::fract(point * 2.0f) - 0.5f) / -2.0f + 0.25f;
    const float distance = std::min(toEdge.x, toEdge.y);
    return (point.x < 0.5f) == (point.y < 0.5f) ? -distance : distance;
}

float Stripes(Vec2 point) {
    // The difference x - y grows √2 times as fast as the distance across a stripe, hence the
    // division.
    return (std::abs(glm::fract(point.x - point.y) - 0.5f) - 0.22f) / std::sqrt(2.0f);
}

float Dots(Vec2 point) {
    const Vec2 fromCentre = glm::abs(point - 0.5f);
    // One dot in the centre and a quarter of one at each corner, which join into whole dots when
    // the tile repeats.
    return std::min(glm::length(fromCentre), glm::length(fromCentre - 0.5f)) - 0.19f;
}

float Solid(Vec2) {
    return -1;
}

ShadingData MakeShading(float (*pattern)(Vec2), const Color& mark, const Color& ground) {
    Bitmap tile(Vec2i(cTileSide), PixelFormat::Rgba);
    for (int y = 0; y < cTileSide; ++y) {
        for (int x = 0; x < cTileSide; ++x) {
            const float distance = pattern((Vec2(x, y) + 0.5f) / float{cTileSide}) * cTileSide;
            // At -0.5 pixels or less the colour is all mark, at 0.5 or more all ground, and on the
            // edge half of each, which smooths the outline over one pixel.
            tile.SetPixel({x, y}, Color32::From(Lerp(mark, ground, Clamp01(distance + 0.5f))));
        }
    }
    const auto texture = MakeTexture(std::move(tile), {.filter = TextureFilter::Mipmapped, .repeats = true});
    // Coordinates up to 2 on a repeating texture show two tiles each way.
    return {.preview = {texture, {Vec2(0), Vec2(cTilesInPreview)}}, .texture = texture};
}

}  // namespace

ShadingDatabaseSO::ShadingDatabaseSO()
    : shadingsData{
          MakeShading(Checks, Lerp(Theme::cMuted, Theme::cLine, 0.15f),
                      Lerp(Theme::cMuted, Theme::cLine, 0.72f)),
          MakeShading(Stripes, Lerp(Theme::cAccent, Theme::cLightAccent, 0.6f), Theme::cSoftAccent),
          MakeShading(Dots, Theme::cRose, Lerp(Theme::cRose, Theme::cCard, 0.8f)),
          MakeShading(Solid, Lerp(Theme::cMuted, Theme::cLine, 0.3f), Theme::cLine),
      } {}

const ShadingDatabaseSO& ShadingDatabaseSO::Instance() {
    return Orvane::ProcessWide<ShadingDatabaseSO>();
}

}  // namespace Tindra
