// Anti-aliases a mesh by drawing it, enlarged, into a one-channel layer that is then averaged down.
// Unlike feathered edges this is right for overlapping triangles and for lines thinner than a pixel.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/mesh.h"
#include "engine/render/program_cache.h"

namespace Engine {

// The averaged coverage is kept in tiles of target pixels, laid on a grid that moves with the mesh, so
// that a pan draws only the tiles that come into view. The tiles lie in one texture that repeats, each in
// the place of its grid place modulo the texture's: so any pass finds a pixel's coverage with one fetch, the
// mesh's own or that of a quad it is painted over.
class MeshCoverage final {
public:
    static constexpr int cTileSide = 256;

    explicit MeshCoverage(ProgramCache& cache) : _cache(cache) {}

    // A pixel's coverage lies at (pixel centre - phase) * scale of the texture, which repeats.
    struct Lookup {
        // None when the area is out of view.
        unsigned texture = 0;
        Vec2 phase{0};
        Vec2 scale{0};
        // The pixels prepared, the last ones excluded.
        Vec2i firstPixel{0};
        Vec2i endPixel{0};
    };

    // Draws the tiles that the area, in pixels of the target, needs and lacks. Leaves the framebuffer,
    // viewport, program, blending, scissor and buffers changed, and the texture bound to the unit.
    const Lookup& Prepare(int unit, const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize,
                          const Rect& area);

    // Also marks the start of a frame.
    void ReleaseUnused();
    std::size_t TileCount() const;
    // Whether this frame showed coverage moved by a fraction of a pixel, which is a little softer than a
    // fresh drawing. Drawn again unmoved, it is drawn afresh.
    bool IsApproximate() const { return _isApproximate; }

private:
    struct Buffers {
        std::weak_ptr<const Mesh> owner;
        GlObject array;
        GlObject vertices;
        GlObject indices;
        // Of each run of triangles, so that those out of view can be left out.
        std::vector<Rect> runBounds;
        // Of the frame before, to tell a pan, a pinch and a stop apart.
        Affine toPixels;
    };

    // Of texels, the last one excluded.
    struct Box {
        Vec2i min{0};
        Vec2i max{0};

        bool Contains(const Box& other) const;
    };

    struct Tile {
        // Of the tile's texels, its apron included; all of it once the tile has been drawn whole.
        Box drawn;
    };

    // The tiles of one mesh at one scale and rotation. A grid starts at the pixel phase of its first
    // frame, so that a mesh that has moved by whole pixels since is drawn as if there were no tiles.
    struct Grid {
        std::uint64_t id = 0;
        std::weak_ptr<const Mesh> mesh;
        Vec2 xAxis{0};
        Vec2 yAxis{0};
        Vec2i targetSize{0};
        Vec2 anchor{0};
        std::uint64_t lastUse = 0;
        std::map<std::pair<int, int>, Tile> tiles;
    };

    // Which tile of which grid a place of the texture holds.
    struct Slot {
        std::uint64_t grid = 0;
        std::pair<int, int> tile;
    };

    Grid& GridFor(const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize, bool isStill);
    Tile& TileOf(Grid& grid, std::pair<int, int> index);
    Vec2i SlotOf(std::pair<int, int> index) const;
    void MakeTexture(Vec2i slots);
    void Draw(int unit, const MeshPtr& mesh, const Grid& grid, std::pair<int, int> index, Tile& tile,
              const Box& part);
    void MakeScratch(int enlargement);
    Buffers& BindBuffers(const MeshPtr& mesh);

    ProgramCache& _cache;
    std::unordered_map<const Mesh*, Buffers> _buffers;
    std::vector<Grid> _grids;
    Lookup _lookup;
    std::uint64_t _frame = 1;
    bool _isApproximate = false;
    GlObject _program;
    GlObject _averageProgram;
    GlObject _emptyArray;
    // The tile's triangles are drawn enlarged here, then averaged into the tile.
    GlObject _scratch;
    GlObject _scratchFramebuffer;
    GlObject _texture;
    GlObject _textureFramebuffer;
    Vec2i _slotCounts{0};
    // Row by row.
    std::vector<Slot> _slots;
    std::uint64_t _lastGridId = 0;
    int _enlargement = 0;
};

}  // namespace Engine
