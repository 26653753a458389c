#include "engine/render/mesh_coverage.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace Engine {
namespace {

constexpr Vec2i cTarget{300, 300};

class MeshCoverageTest : public testing::Test {
protected:
    // The context is the renderer's.
    void SetUp() override { Renderer::Current().Device(); }

    const MeshCoverage::Lookup& PrepareAt(Vec2 position, const Rect& area = {{0, 0}, Vec2(cTarget)}) {
        coverage.ReleaseUnused();
        return coverage.Prepare(0, mesh, Affine::From(position, 0, Vec2(1.5f)), cTarget, area);
    }

    Runtime runtime;
    MeshPtr mesh = std::make_shared<Mesh>(std::vector<Vec2>{{-4000, -4000}, {4000, -4000}, {0, 4000}},
                                          std::vector<std::uint32_t>{0, 1, 2});
    ProgramCache programs;
    MeshCoverage coverage{programs};
};

// A pixel left out would show a seam, and two texels that one filter reaches in the same place of the
// repeating texture would show a tile in another's place.
TEST_F(MeshCoverageTest, EveryPixelOfAPannedAreaFindsItsFilterInATextureThatDoesNotRepeatWithinIt) {
    const Rect area{{3.2f, 1.5f}, {290.4f, 277}};
    PrepareAt({0, 0});
    for (const Vec2 shift :
         {Vec2{0, 0}, Vec2{0.5f, 0.25f}, Vec2{-0.5f, 255.5f}, Vec2{300.7f, -12.2f}, Vec2{0.99f, 0.01f}}) {
        SCOPED_TRACE(testing::Message() << shift.x << ", " << shift.y);
        const MeshCoverage::Lookup& lookup = PrepareAt(shift, area);
        ASSERT_NE(lookup.texture, 0U);
        EXPECT_EQ(lookup.firstPixel, Vec2i(3, 1));
        EXPECT_EQ(lookup.endPixel, Vec2i(291, 277));
        // The texels under the area's pixel centres, and one more on each side for the filter.
        const Vec2 reached = Vec2(lookup.endPixel - lookup.firstPixel) + 2.0f;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(1.0f / lookup.scale, reached)));
        // The grid moves with the mesh, by whole pixels or by the fraction of its pan.
        const Vec2 offPixels = lookup.phase - shift;
        EXPECT_NEAR(offPixels.x, std::round(offPixels.x), 1e-3f);
        EXPECT_NEAR(offPixels.y, std::round(offPixels.y), 1e-3f);
    }
    EXPECT_EQ(PrepareAt({0, 0}, {{-50, -50}, {-1, -1}}).texture, 0U);
}

TEST_F(MeshCoverageTest, KeepsABoundedPoolOfTilesAndReleasesThemWithTheMesh) {
    PrepareAt({0, 0});
    const std::size_t inView = coverage.TileCount();
    EXPECT_GT(inView, 1U);
    // Back and forth by whole pixels, over tiles already drawn.
    PrepareAt({40, -30});
    const std::size_t aroundTheView = coverage.TileCount();
    PrepareAt({0, 0});
    PrepareAt({40, -30});
    EXPECT_EQ(coverage.TileCount(), aroundTheView);

    // A long pan holds no more tiles halfway than at its end.
    std::vector<std::size_t> counts;
    for (int step = 0; step < 400; ++step) {
        PrepareAt({-37.0f * step, 23.0f * step});
        counts.push_back(coverage.TileCount());
    }
    EXPECT_EQ(counts[199], counts[399]);
    EXPECT_LT(counts[399], 400U);

    mesh.reset();
    coverage.ReleaseUnused();
    EXPECT_EQ(coverage.TileCount(), 0U);
}

}  // namespace
}  // namespace Engine
