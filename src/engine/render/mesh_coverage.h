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
// that a pan draws only the tiles that come into view.
class MeshCoverage final {
public:
    explicit MeshCoverage(ProgramCache& cache) : _cache(cache) {}

    // The pixels of the target that one tile paints, and how a pixel finds its coverage there.
    struct Piece {
        unsigned texture = 0;
        Vec2i first{0};
        Vec2i size{0};
        // The tile's coordinates are (pixel centre - offset) * scale.
        Vec2 offset{0};
        float scale = 0;
    };

    // Draws the tiles that the area, in pixels of the target, needs and lacks. Leaves the framebuffer,
    // viewport, program, blending, scissor and buffers changed.
    // The unit is the one that the pieces' textures will be bound to.
    std::span<const Piece> Prepare(int unit, const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize,
                                   const Rect& area);

    // Also marks the start of a frame, for telling which tiles were used recently.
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
        GlObject texture;
        // All of it once the tile has been drawn whole.
        Box drawn;
        std::uint64_t lastUse = 0;
    };

    // The tiles of one mesh at one scale and rotation. A grid starts at the pixel phase of its first
    // frame, so that a mesh that has moved by whole pixels since is drawn as if there were no tiles.
    struct Grid {
        std::weak_ptr<const Mesh> mesh;
        Vec2 xAxis{0};
        Vec2 yAxis{0};
        Vec2i targetSize{0};
        Vec2 anchor{0};
        std::uint64_t lastUse = 0;
        std::map<std::pair<int, int>, Tile> tiles;
    };

    Grid& GridFor(const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize, bool isStill);
    Tile& TileOf(Grid& grid, std::pair<int, int> index);
    void Draw(int unit, const MeshPtr& mesh, const Grid& grid, Vec2i tileStart, Tile& tile, const Box& part);
    void MakeScratch(int enlargement);
    Buffers& BindBuffers(const MeshPtr& mesh);

    ProgramCache& _cache;
    std::unordered_map<const Mesh*, Buffers> _buffers;
    std::vector<Grid> _grids;
    std::vector<Piece> _pieces;
    std::uint64_t _frame = 1;
    bool _isApproximate = false;
    GlObject _program;
    GlObject _averageProgram;
    GlObject _emptyArray;
    // The tile's triangles are drawn enlarged here, then averaged into the tile.
    GlObject _scratch;
    GlObject _scratchFramebuffer;
    GlObject _tileFramebuffer;
    int _enlargement = 0;
};

}  // namespace Engine
