// Carries out draw lists and compute programs in the current OpenGL ES context.
#pragma once

#include "engine/render/layer_cache.h"
#include "engine/render/mesh_coverage.h"
#include "engine/render/quad_programs.h"
#include "engine/render/texture_store.h"

namespace Engine {

class ComputeProgram;
class DrawList;

class GraphicsDevice final {
public:
    // Keeps its programs in the folder, if there is one.
    explicit GraphicsDevice(std::filesystem::path programFolder) : _programs(std::move(programFolder)) {}

    // The renderer's, which it makes on first use.
    static GraphicsDevice& Current();

    bool SupportsCompute() const;

    // Without a target, into the window.
    void Draw(const DrawList& list, const TexturePtr& target);
    void Dispatch(const ComputeProgram& program, const TexturePtr& output, Vec2i groups);
    Bitmap Read(const Texture& texture) { return _textures.Read(texture); }

    std::size_t UploadedBytes() const { return _textures.UploadedBytes(); }
    // Whether the last list drawn showed something approximately that drawing it again would show exactly.
    bool IsApproximate() const { return _meshCoverage.IsApproximate(); }
    const LayerCache& Layers() const { return _layerCache; }
    // Of the last list drawn: the pixels where meshes were painted in the passes of the quads beneath them.
    int FoldedLineArtArea() const { return _foldedArea; }

private:
    // A quad that a mesh is painted over, in its pass, and where.
    struct QuadUnder {
        std::size_t quad = 0;
        PixelRect area;
    };

    void BindTarget(const TexturePtr& target, Vec2i size);
    void Upload(std::span<const Quad> quads);
    void DrawBatches(std::span<const Quad> quads, std::span<const DrawBatch> batches,
                     const TexturePtr& target, Vec2i size);
    void DrawWithMesh(std::span<const Quad> quads, std::span<const DrawBatch> beneath, const DrawBatch& mesh,
                      const TexturePtr& target, Vec2i size);
    void FindQuadsUnder(std::span<const Quad> quads, std::span<const DrawBatch> beneath, const Quad& meshQuad,
                        const MeshCoverage::Lookup& lookup, Vec2i size);
    void DrawQuads(const DrawBatch& batch, std::span<const Quad> quads, std::size_t first,
                   std::span<const PixelRect> areas, LineArt lineArt, Vec2i size);
    void DrawQuads(const DrawBatch& batch, std::size_t first, std::size_t count, LineArt lineArt, Vec2i size);
    void Use(const DrawBatch& batch, std::size_t first, Vec2i size, LineArt lineArt);
    void DrawTiles(const LayerCache::TileWork& work);

    ProgramCache _programs;
    TextureStore _textures;
    QuadPrograms _quadPrograms{_programs};
    MeshCoverage _meshCoverage{_programs};
    LayerCache _layerCache;
    std::map<std::string, GlObject> _computePrograms;
    // Of the mesh being drawn.
    const MeshCoverage::Lookup* _lineArt = nullptr;
    Vec4 _lineColor{0};
    std::vector<QuadUnder> _unders;
    // What is left to a quad under it while they are chosen, kept across frames.
    std::vector<PixelRect> _free;
    int _foldedArea = 0;
    // Of the quads under it drawn so far, and what the scissor box leaves besides.
    std::vector<PixelRect> _underAreas;
    std::vector<PixelRect> _rest;
    PixelRect _scissor;
    GlObject _quadArray = GlObject::MakeVertexArray();
    GlObject _quadBuffer = GlObject::MakeBuffer();
};

}  // namespace Engine
