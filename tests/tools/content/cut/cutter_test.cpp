/*
 * Cuts hand-made SVG shapes and one generated picture, then checks the fragments, colliders,
 * outline and line art that come out. Owners paints the masks of a level back onto a sheet-sized
 * grid of fragment numbers, which two tests compare with the sheet and with the colliders.
 * CutShapes serves the tests whose results can be worked out on paper, because their shapes have
 * round sizes and known colours.
 */
#include "content/cut/cutter.h"

#include <gmock/gmock.h>

#include "content/art/families/picture_maker.h"
#include "content/cut/grid.h"
#include "content/cut/line_art.h"
#include "engine/core/json.h"

namespace Tindra::Content {
namespace {

using Engine::Vec2;
using Engine::Vec2i;

// Used both for the viewBox and for the long side of the cut, so one SVG unit is one pixel.
constexpr int cSide = 120;

Picture CutShapes(std::string_view elements, int difficulties = 1) {
    return Cut(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {0}'>{1}</svg>", cSide,
                           elements),
               {.longSide = cSide, .difficulties = difficulties});
}

// Curves, holes, slivers and details, on a sheet whose sides are odd and unequal.
const Picture& BusyPicture() {
    // Made on first use and then shared between tests, so it must stay const.
    static const Picture cPicture =
        MakePicture({{"family", "meadow"}, {"palette", "spring"}, {"subject", "fox"}, {"size", {301, 385}}});
    return cPicture;
}

// The fragment under each pixel, y up.
Grid<int> Owners(const PictureBundle& bundle) {
    const LevelData& level = bundle.levels.at(0);
    // -1 marks a pixel that no fragment has claimed yet.
    Grid<int> owners(level.upscaledTexSize, -1);
    int overlaps = 0;
    for (int fragment = 0; fragment < std::ssize(level.positions); ++fragment) {
        const FragmentMask& mask = bundle.masks.at(level.textureIDs[fragment]);
        // The mask starts at the pixel under the fragment's position, so its (0, 0) lands there.
        const Vec2i origin = level.ConvertWorldToPixel(level.positions[fragment]);
        for (int y = 0; y < mask.size.y; ++y) {
            for (int x = 0; x < mask.size.x; ++x) {
                // The exchange returns the former owner. If fragment 9 covers a pixel that 4
                // already holds, it returns 4, which is not -1, and one overlap is counted.
                if (mask.Covers(x, y))
                    overlaps += std::exchange(owners.At(origin.x + x, origin.y + y), fragment) != -1;
            }
        }
    }
    // Checked here so that each caller gets it. After an overlap the grid still comes back, with
    // the later fragment as the owner.
    EXPECT_EQ(overlaps, 0);
    return owners;
}

TEST(Cutter, MasksCoverEveryPixelExactlyOnce) {
    Grid<int> owners = Owners(BusyPicture().bundle);
    EXPECT_EQ(owners.Size(), Vec2i(301, 385));
    // Owners rules out pixels covered twice; this rules out those not covered at all.
    EXPECT_EQ(std::ranges::count(owners, -1), 0);
}

TEST(Cutter, ATapOnANumberHitsItsOwnFragmentAndNoOther) {
    const LevelData& level = BusyPicture().bundle.levels.at(0);
    const Grid<int> owners = Owners(BusyPicture().bundle);
    const int count = static_cast<int>(level.positions.size());
    // Keeps the loop from passing on a picture with hardly any fragments.
    ASSERT_GT(count, 30);
    for (int fragment = 0; fragment < count; ++fragment) {
        const NumberData& label = level.numberData[fragment];
        // The position is a corner of the label in world units, but its width and height are in
        // pixels. Half the size divided by cPixelsPerUnit leads to the middle.
        const Vec2 tap = label.position + Vec2(label.width, label.height) / (2 * cPixelsPerUnit);
        std::vector<int> hit;
        for (int other = 0; other < count; ++other) {
            // Collider paths are relative to their own fragment, so its position is taken off the
            // tap first.
            if (level.colliderPaths[other].Contains(tap - level.positions[other])) hit.push_back(other);
        }
        EXPECT_THAT(hit, testing::ElementsAre(fragment));
        EXPECT_EQ(owners.At(level.ConvertWorldToPixel(tap).x, level.ConvertWorldToPixel(tap).y), fragment);
    }
}

TEST(Cutter, TheOutlineFollowsACurveOnceEvenlyAndWithoutSteps) {
    constexpr float cRadius = 40.3f;
    const OutlineMesh mesh = CutShapes("<circle cx='60' cy='60' r='40.3' fill='#c33'/>").bundle.outline;
    Engine::Rect bounds;
    float area = 0;
    for (std::size_t i = 0; i < mesh.indexes.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indexes[i]];
        const Vec2 b = mesh.vertices[mesh.indexes[i + 1]];
        const Vec2 c = mesh.vertices[mesh.indexes[i + 2]];
        bounds = bounds.Union({a, a});
        // Leaves out the line around the sheet, whose points lie at least about 60 from the
        // centre, while the circle's lie near 40. The bounds have already taken them in.
        if (glm::length(a) > cSide / 2) continue;
        area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
        EXPECT_NEAR(glm::length(c), cRadius, cLineWidth / 2 + 0.25f);
    }
    // Area divided by length gives the mean width. The circumference is about 253, and a line laid
    // twice would come out at double cLineWidth.
    EXPECT_NEAR(area / (2 * std::numbers::pi * cRadius), cLineWidth, 0.1);
    EXPECT_EQ(bounds, Engine::Rect::FromCenter({0, 0}, Vec2(cSide)));
}

TEST(Cutter, SliversAndLookalikeColoursMerge) {
    const Picture picture = CutShapes(
        "<rect x='10' y='10' width='30' height='30' fill='#c83232'/><rect x='80' y='10' width='30' "
        "height='30' fill='#ca3434'/>"
        "<rect x='10' y='80' width='100' height='5'/><rect x='60' y='100' width='2' height='2' "
        "fill='blue'/>");
    const LevelData& level = picture.bundle.levels.at(0);
    // The two squares and the sheet around them. The reds differ by 2 in each channel, so they
    // share one colour but stay separate fragments.
    ASSERT_EQ(level.positions.size(), 3u);
    EXPECT_EQ(level.colors.size(), 2u);
    EXPECT_EQ(level.colorIds[1], level.colorIds[2]);

    // The bar is a detail, and keeps its line; the speck is seen only in the finished picture.
    EXPECT_NE(picture.lineArt.At(60, 80), 0xFFFFFFu);
    // Rows count downwards here, as in the SVG, whereas Owners has y up.
    EXPECT_EQ(picture.lineArt.At(60, 100), 0xFFFFFFu);
    EXPECT_EQ(picture.finished.At(60, 100), 0x0000FFu);
}

TEST(Cutter, AHarderDifficultyHasMoreColoursOverTheSameFragments) {
    std::string tiles;
    for (int i = 0; i < 25; ++i) {
        // The tiles fill the sheet five by five. Tile 7 is in column 2 and row 1, so it starts at
        // (48, 24) with the colour rgb(120,60,99).
        tiles += fmt::format("<rect x='{}' y='{}' width='24' height='24' fill='rgb({},{},99)'/>", i % 5 * 24,
                             i / 5 * 24, i % 5 * 60, i / 5 * 60);
    }
    const auto levels = CutShapes(tiles, 2).bundle.levels;
    EXPECT_EQ(levels.at(0).positions, levels.at(1).positions);
    EXPECT_LT(levels.at(0).colors.size(), levels.at(1).colors.size());
}

TEST(Cutter, RefusesWhatIsNotADrawing) {
    for (const char* text : {"", "not a drawing", "<svg xmlns='http://www.w3.org/2000/svg'/>"}) {
        EXPECT_THROW(Cut(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace Tindra::Content
