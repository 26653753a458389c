/*
 * Runs the whole cut: the drawing is rendered, divided into cells and traced, and the results
 * become the mesh, masks, hit areas, numbers and preview of a picture. What belongs to a fragment
 * is kept under one index throughout, its place in the cell map's `mainCells`. Cells and borders
 * count y downwards, but masks, positions and colliders upwards, so coordinates are flipped on
 * their way into the bundle.
 */
#include "content/cut/cutter.h"

#include <cmath>

#include "content/cut/hit_areas.h"
#include "content/cut/line_art.h"
#include "content/cut/swatches.h"

namespace Tindra::Content {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

constexpr int cMaxColors = 28;

// Two digits in a box of this many radii just fit the circle.
constexpr float cLabelRadii = 1.8f;

// Zoomed out, the game shows only the numbers near the largest size: a low ceiling lets many show.
constexpr float cLabelsAcross = 24;
constexpr float cLowestLabelCeiling = 24;

// Starts inside out, so that the first pixel sets both corners; pixel coordinates are never
// negative.
struct PixelBounds {
    Vec2i min{std::numeric_limits<int>::max()};
    Vec2i max{0};
};

// Returns the lower-left pixel of each mask, y up.
std::vector<Vec2i> AddMasks(const CellMap& map, PictureBundle& bundle) {
    const Vec2i size = map.cellAt.Size();
    const auto forEachPixel = [&](auto visit) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                visit(map.cells[map.cellAt.At(x, y)].fragment, Vec2i(x, size.y - 1 - y));
        }
    };
    // The pixels are visited twice, because a mask can be filled only once its size and origin are
    // known.
    std::vector<PixelBounds> bounds(map.mainCells.size());
    forEachPixel([&](int fragment, Vec2i pixel) {
        bounds[fragment] = {glm::min(bounds[fragment].min, pixel), glm::max(bounds[fragment].max, pixel)};
    });

    std::vector<Vec2i> origins;
    std::vector<FragmentMask*> masks;
    for (const auto& [min, max] : bounds) {
        FragmentMask& mask = bundle.masks[static_cast<int>(masks.size())];
        // Both corners belong to the mask: columns 3 to 7 make a width of 5.
        mask = FragmentMask::Blank(max - min + 1);
        // The pointers are used after further masks have been added, so the bundle's container
        // must keep its elements in place.
        masks.push_back(&mask);
        origins.push_back(min);
    }
    forEachPixel([&](int fragment, Vec2i pixel) {
        const Vec2i local = pixel - origins[fragment];
        masks[fragment]->Cover(local.x, local.y);
    });
    return origins;
}

Vec2 FlipUp(Vec2 pixel, const LevelData& level) {
    // Points flip by the full height, while AddMasks flips pixel indices by one less. The two
    // agree: at height 100, row 10 becomes 89, and its centre at 10.5 becomes 89.5.
    return {pixel.x, static_cast<float>(level.upscaledTexSize.y) - pixel.y};
}

NumberData PlaceNumber(const Cell& cell, const LevelData& level) {
    const float ceiling =
        std::max(static_cast<float>(level.upscaledTexSize.x) / cLabelsAcross, cLowestLabelCeiling);
    // Half a line's width is taken off because the ink covers the cell's rim. A radius of 5 gives
    // 3.7 * 1.8 = 6.66, so a side of 6; in a picture 1536 wide no side exceeds 64.
    const float side = std::floor(std::clamp((cell.radius - cLineWidth / 2) * cLabelRadii, 1.0f, ceiling));
    return {
        .position = level.ToPosition(FlipUp(cell.widest, level) - side / 2), .width = side, .height = side};
}

// Whole pixels are exact enough for a finger, and short to write down.
ColliderPaths ToCollider(const std::vector<Polyline>& paths, Vec2i origin, const LevelData& level) {
    // Points become relative to `origin`, the lower-left pixel of the fragment's mask.
    ColliderPaths collider;
    for (const Polyline& path : paths) {
        Polyline& points = collider.colliderPoints.emplace_back().points;
        for (const Vec2 pixel : path)
            points.push_back(glm::round(FlipUp(pixel, level) - Vec2(origin)) / cPixelsPerUnit);
    }
    return collider;
}

void AddFragments(const CellMap& map, std::span<const Border> borders, int difficulties,
                  PictureBundle& bundle) {
    const std::vector<Vec2i> origins = AddMasks(map, bundle);
    const std::vector<std::vector<Polyline>> hitAreas = TraceHitAreas(borders, map);
    LevelData level{.upscaledTexSize = map.cellAt.Size()};
    for (std::size_t fragment = 0; fragment < origins.size(); ++fragment) {
        level.positions.push_back(level.ToPosition(origins[fragment]));
        level.colliderPaths.push_back(ToCollider(hitAreas[fragment], origins[fragment], level));
        level.numberData.push_back(PlaceNumber(map.cells[map.mainCells[fragment]], level));
        level.textureIDs.push_back(static_cast<int>(fragment));
    }
    for (int difficulty = 0; difficulty < difficulties; ++difficulty) {
        // Multiplying before dividing lets the last difficulty reach the full count: three of them
        // get 9, 18 and 28.
        Swatches swatches = ChooseSwatches(map, cMaxColors * (difficulty + 1) / difficulties);
        level.colors = std::move(swatches.colors);
        level.colorIds = std::move(swatches.colorIds);
        // This must be a copy: the next difficulty reuses the rest of `level` and replaces only
        // the colours.
        bundle.levels[difficulty] = level;
    }
}

}  // namespace

Picture Cut(std::string_view svg, const CutOptions& options) {
    Rendering rendering = RenderSvg(svg, options.longSide);
    const Vec2i size = rendering.flat.Size();
    const CellMap map = FindCells(rendering.flat);
    const std::vector<Border> borders = TraceBorders(map.cellAt, rendering);

    // The smooth image has to be encoded here, before it is moved out below.
    PictureBundle bundle{.upscaled = rendering.smooth.EncodePng(),
                         .outline = BuildOutlineMesh(borders, size)};
    AddFragments(map, borders, options.difficulties, bundle);
    return {.bundle = std::move(bundle),
            .finished = std::move(rendering.smooth),
            .lineArt = DrawLineArtPreview(borders, size)};
}

}  // namespace Tindra::Content
