#include "engine/render/graphics_device.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include <GLES3/gl31.h>

#include "engine/render/compute_program.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

PixelRect Between(Vec2i first, Vec2i end) {
    return {first, glm::max(end - first, Vec2i(0))};
}

// The pixels whose centres lie inside a quad's geometry by more than `inset`, which may be negative. The
// geometry is kept within a pixel of the clip.
PixelRect PixelsWithin(const Quad& quad, float inset) {
    const Rect geometry = BoundsOf(quad).Intersection(quad.clip.Expanded(1));
    return Between(Ceil(geometry.min + inset - 0.5f), Floor(geometry.max - inset - 0.5f) + 1);
}

// More than the rasterizer rounds.
constexpr float cRounding = 1.0f / 64;

// The pixels that a quad's pass surely shades, if the quad is upright.
PixelRect SurelyShaded(const Quad& quad) {
    return PixelsWithin(quad, cRounding);
}

// Those that it may shade.
PixelRect MaybeShaded(const Quad& quad) {
    return PixelsWithin(quad, -cRounding);
}

int AreaOf(const PixelRect& rect) {
    return rect.size.x * rect.size.y;
}

// Painting the mesh over fewer pixels than this in a quad's pass saves less than the test costs elsewhere.
constexpr int cLeastAreaUnderLineArt = 64 * 64;
// Each one takes a draw call more of every quad after it.
constexpr std::size_t cMostQuadsUnderLineArt = 4;

// Leaves the parts of the blocks that the hole leaves out.
void Subtract(std::vector<PixelRect>& blocks, const PixelRect& hole) {
    for (std::size_t i = blocks.size(); i-- > 0;) {
        const PixelRect block = blocks[i];
        const PixelRect common = block.Intersection(hole);
        if (common.IsEmpty()) continue;
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i));
        const Vec2i first = block.position;
        const Vec2i end = block.End();
        for (const PixelRect& part :
             {Between(first, {end.x, common.position.y}), Between({first.x, common.End().y}, end),
              Between({first.x, common.position.y}, {common.position.x, common.End().y}),
              Between({common.End().x, common.position.y}, {end.x, common.End().y})}) {
            if (!part.IsEmpty()) blocks.push_back(part);
        }
    }
}

}  // namespace

GraphicsDevice& GraphicsDevice::Current() {
    return Renderer::Current().Device();
}

bool GraphicsDevice::SupportsCompute() const {
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || minor >= 1;
}

void GraphicsDevice::Draw(const DrawList& list, const TexturePtr& target) {
    _foldedArea = 0;
    _textures.ReleaseUnused();
    _meshCoverage.ReleaseUnused();
    const LayerCache::Frame frame = _layerCache.Prepare(list);
    for (const LayerCache::TileWork& work : frame.tiles) DrawTiles(work);

    const Vec2i size = list.TargetSize();
    const auto& [red, green, blue, alpha] = list.Background();
    BindTarget(target, size);
    glClearColor(red * alpha, green * alpha, blue * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    Upload(frame.quads);
    DrawBatches(frame.quads, frame.batches, target, size);
}

// Into the bound array buffer, which the batches then draw from.
void GraphicsDevice::Upload(std::span<const Quad> quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
}

void GraphicsDevice::DrawBatches(std::span<const Quad> quads, std::span<const DrawBatch> batches,
                                 const TexturePtr& target, Vec2i size) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < batches.size(); ++at) {
        if (!batches[at].mesh) continue;
        DrawWithMesh(quads, batches.subspan(from, at - from), batches[at], target, size);
        from = at + 1;
    }
    for (const DrawBatch& batch : batches.subspan(from))
        DrawQuads(batch, batch.first, batch.count, LineArt::None, size);
}

// Each region starts clear, and what the tiles hold elsewhere stays.
void GraphicsDevice::DrawTiles(const LayerCache::TileWork& work) {
    const Vec2i size = work.target->Size();
    BindTarget(work.target, size);
    Upload(work.quads);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    for (const auto& [area, firstBatch, batchCount] : work.regions) {
        const Vec2i at(area.min);
        const Vec2i extent(area.Size());
        glScissor(at.x, at.y, extent.x, extent.y);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawBatches(work.quads, std::span(work.batches).subspan(firstBatch, batchCount), work.target, size);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The mesh is painted in the passes of the large quads beneath it that cover the most of it, each over an
// area of its own that it surely shades, and each quad drawn in between slips under it there: so those areas
// take no pass of the mesh's own. The areas are scissor boxes, which cost the shading nothing.
void GraphicsDevice::DrawWithMesh(std::span<const Quad> quads, std::span<const DrawBatch> beneath,
                                  const DrawBatch& mesh, const TexturePtr& target, Vec2i size) {
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    std::array<GLint, 4> box{0, 0, size.x, size.y};
    if (isScissored) glGetIntegerv(GL_SCISSOR_BOX, box.data());
    _scissor = {{box[0], box[1]}, {box[2], box[3]}};
    const Quad& meshQuad = quads[mesh.first];
    const MeshCoverage::Lookup& lookup =
        _meshCoverage.Prepare(QuadPrograms::cLineArtUnit, mesh.mesh, mesh.meshToPixels, size,
                              Rect::FromCenter(meshQuad.center, meshQuad.halfSize * 2.0f));
    BindTarget(target, size);
    _lineArt = &lookup;
    _lineColor = Vec4(meshQuad.color.r, meshQuad.color.g, meshQuad.color.b, meshQuad.color.a) / 255.0f;
    _underAreas.clear();
    _unders.clear();
    if (lookup.texture != 0) FindQuadsUnder(quads, beneath, meshQuad, lookup, size);
    _rest.assign(1, _scissor);
    auto under = _unders.begin();
    for (const DrawBatch& batch : beneath) {
        const std::size_t end = batch.first + batch.count;
        for (std::size_t first = batch.first; first < end;) {
            const std::size_t last = under != _unders.end() && under->quad < end ? under->quad : end;
            const std::span<const Quad> between = quads.subspan(first, last - first);
            DrawQuads(batch, between, first, _underAreas, LineArt::Between, size);
            DrawQuads(batch, between, first, _rest, LineArt::None, size);
            if (last == end) break;
            // The later quads under the mesh keep out of its area.
            DrawQuads(batch, quads.subspan(last, 1), last, std::span(&under->area, 1), LineArt::Over, size);
            _underAreas.push_back(under->area);
            Subtract(_rest, under++->area);
            DrawQuads(batch, quads.subspan(last, 1), last, _rest, LineArt::None, size);
            first = last + 1;
        }
    }
    if (lookup.texture != 0)
        DrawQuads(mesh, quads.subspan(mesh.first, 1), mesh.first, _rest, LineArt::Own, size);
    // As found: preparing the coverage may have changed it, and the quads may have drawn nothing.
    glScissor(box[0], box[1], box[2], box[3]);
    if (isScissored) {
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    _lineArt = nullptr;
}

// In each of the areas, within the scissor box, that the quads reach. The quads are the batch's, the first of
// them at that place in the buffer.
void GraphicsDevice::DrawQuads(const DrawBatch& batch, std::span<const Quad> quads, std::size_t first,
                               std::span<const PixelRect> areas, LineArt lineArt, Vec2i size) {
    PixelRect reach;
    for (const Quad& quad : quads) reach = reach.Union(MaybeShaded(quad));
    reach = reach.Intersection(_scissor);
    bool isInUse = false;
    for (const PixelRect& area : areas) {
        const PixelRect shown = area.Intersection(reach);
        if (shown.IsEmpty()) continue;
        if (!std::exchange(isInUse, true)) Use(batch, first, size, lineArt);
        glEnable(GL_SCISSOR_TEST);
        glScissor(shown.position.x, shown.position.y, shown.size.x, shown.size.y);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads.size()));
    }
}

void GraphicsDevice::DrawQuads(const DrawBatch& batch, std::size_t first, std::size_t count, LineArt lineArt,
                               Vec2i size) {
    if (count == 0) return;
    Use(batch, first, size, lineArt);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
}

void GraphicsDevice::Use(const DrawBatch& batch, std::size_t first, Vec2i size, LineArt lineArt) {
    _textures.Bind(QuadPrograms::cSecondUnit, batch.second.texture);
    _textures.Bind(QuadPrograms::cImageUnit, batch.image.texture);
    _quadPrograms.Use(batch, size, lineArt, first);
    if (lineArt != LineArt::None) _quadPrograms.PlaceLineArt(*_lineArt, _lineColor);
}

// Of the quads beneath, the upright ones that surely shade a large area where the mesh shows as its own pass
// would show it, unclipped, and where no later one of them may shade: each takes the largest block of it. Of
// those, the ones that take the most, so that a few small quads drawn late leave the large ones beneath them
// their places; once the rest are left out, they may take more. In the order drawn.
void GraphicsDevice::FindQuadsUnder(std::span<const Quad> quads, std::span<const DrawBatch> beneath,
                                    const Quad& meshQuad, const MeshCoverage::Lookup& lookup, Vec2i size) {
    if (meshQuad.clipRadius > 0) return;
    const PixelRect meshArea = SurelyShaded(meshQuad)
                                   .Intersection(Between(Ceil(meshQuad.clip.min), Floor(meshQuad.clip.max)))
                                   .Intersection(Between(lookup.firstPixel, lookup.endPixel))
                                   .Intersection({{0, 0}, size});
    // Each takes the largest block of what the later ones leave it.
    const auto place = [&](std::vector<QuadUnder>& unders) {
        for (auto under = unders.rbegin(); under != unders.rend(); ++under) {
            _free.assign(1, SurelyShaded(quads[under->quad]).Intersection(meshArea));
            for (auto later = unders.rbegin(); later != under; ++later)
                Subtract(_free, MaybeShaded(quads[later->quad]));
            const auto largest = std::ranges::max_element(_free, {}, AreaOf);
            under->area = largest == _free.end() ? PixelRect{} : *largest;
        }
        std::erase_if(unders,
                      [](const QuadUnder& under) { return AreaOf(under.area) < cLeastAreaUnderLineArt; });
    };
    _unders.clear();
    for (const DrawBatch& batch : beneath) {
        for (std::size_t at = batch.first; at < batch.first + batch.count; ++at) {
            if (IsUpright(quads[at]) &&
                AreaOf(SurelyShaded(quads[at]).Intersection(meshArea)) >= cLeastAreaUnderLineArt)
                _unders.push_back({at, {}});
        }
    }
    place(_unders);
    if (_unders.size() > cMostQuadsUnderLineArt) {
        std::ranges::stable_sort(_unders, std::greater{},
                                 [](const QuadUnder& under) { return AreaOf(under.area); });
        _unders.resize(cMostQuadsUnderLineArt);
        std::ranges::sort(_unders, {}, &QuadUnder::quad);
        place(_unders);
    }
    for (const QuadUnder& under : _unders) _foldedArea += AreaOf(under.area);
}

void GraphicsDevice::Dispatch(const ComputeProgram& program, const TexturePtr& output, Vec2i groups) {
    if (output->Format() != PixelFormat::Rgba)
        throw std::invalid_argument("Compute programs write RGBA only");
    GlObject& compiled = _computePrograms[program._source];
    if (compiled.Name() == 0) compiled = _programs.ComputeProgram(program._source);
    const auto locationOf = [&](const std::string& name) {
        return glGetUniformLocation(compiled.Name(), name.c_str());
    };

    glUseProgram(compiled.Name());
    glBindImageTexture(0, _textures.BeginWriting(output), 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA8);
    for (const auto& [name, value] : program._values) glUniform4fv(locationOf(name), 1, &value.x);
    for (int unit = 0; const auto& [name, texture] : program._textures) {
        _textures.Bind(unit, texture);
        glUniform1i(locationOf(name), unit++);
    }
    glDispatchCompute(std::max(groups.x, 0), std::max(groups.y, 0), 1);
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void GraphicsDevice::BindTarget(const TexturePtr& target, Vec2i size) {
    // A unit that no program reads, so that preparing the target unbinds nothing.
    glActiveTexture(GL_TEXTURE0 + QuadPrograms::cSecondUnit + 1);
    if (target) {
        _textures.BeginWriting(target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_quadArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer.Name());
}

}  // namespace Engine
