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

    std::span<const MeshCoverage::Piece> PrepareAt(Vec2 position,
                                                   const Rect& area = {{0, 0}, Vec2(cTarget)}) {
        coverage.ReleaseUnused();
        return coverage.Prepare(0, mesh, Affine::From(position, 0, Vec2(1.5f)), cTarget, area);
    }

    Runtime runtime;
    MeshPtr mesh = std::make_shared<Mesh>(std::vector<Vec2>{{-4000, -4000}, {4000, -4000}, {0, 4000}},
                                          std::vector<std::uint32_t>{0, 1, 2});
    ProgramCache programs;
    MeshCoverage coverage{programs};
};

// A pixel painted twice would be darker at a tile's edge, and one left out would show a seam.
TEST_F(MeshCoverageTest, EachPixelOfAPannedAreaIsPaintedByOneTileThatCoversItsFilter) {
    const Rect area{{3.2f, 1.5f}, {290.4f, 277}};
    PrepareAt({0, 0});
    for (const Vec2 shift :
         {Vec2{0, 0}, Vec2{0.5f, 0.25f}, Vec2{-0.5f, 255.5f}, Vec2{300.7f, -12.2f}, Vec2{0.99f, 0.01f}}) {
        SCOPED_TRACE(testing::Message() << shift.x << ", " << shift.y);
        std::vector<int> painted(cTarget.x * cTarget.y);
        for (const MeshCoverage::Piece& piece : PrepareAt(shift, area)) {
            for (int y = piece.first.y; y < piece.first.y + piece.size.y; ++y) {
                for (int x = piece.first.x; x < piece.first.x + piece.size.x; ++x) {
                    ++painted.at(y * cTarget.x + x);
                    // In texels: a filtered sample reaches half a texel to either side.
                    const Vec2 texel = Vec2(x, y) + 0.5f - piece.offset;
                    const float side = 1 / piece.scale;
                    ASSERT_TRUE(texel.x >= 0.5f && texel.y >= 0.5f && texel.x <= side - 0.5f &&
                                texel.y <= side - 0.5f);
                }
            }
        }
        for (int y = 0; y < cTarget.y; ++y) {
            for (int x = 0; x < cTarget.x; ++x) {
                const bool isInArea = x >= 3 && x < 291 && y >= 1 && y < 277;
                ASSERT_EQ(painted[y * cTarget.x + x], isInArea ? 1 : 0) << x << ", " << y;
            }
        }
    }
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
