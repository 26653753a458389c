#include "engine/render/graphics_device.h"

#include <stdexcept>

#include <GLES3/gl31.h>

#include "engine/render/compute_program.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Engine {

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
    for (const DrawBatch& batch : batches) {
        _textures.Bind(QuadPrograms::cSecondUnit, batch.second.texture);
        _textures.Bind(QuadPrograms::cImageUnit, batch.image.texture);
        if (batch.mesh) {
            DrawMesh(quads[batch.first], batch, target, size);
            continue;
        }
        _quadPrograms.Use(batch, size);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    }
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

// Tile by tile of its coverage, each tile painting its own pixels.
void GraphicsDevice::DrawMesh(const Quad& quad, const DrawBatch& batch, const TexturePtr& target,
                              Vec2i size) {
    const auto pieces = _meshCoverage.Prepare(QuadPrograms::cImageUnit, batch.mesh, batch.meshToPixels, size,
                                              Rect::FromCenter(quad.center, quad.halfSize * 2.0f));
    BindTarget(target, size);
    _quadPrograms.Use(batch, size);
    glActiveTexture(GL_TEXTURE0 + QuadPrograms::cImageUnit);
    glEnable(GL_SCISSOR_TEST);
    for (const MeshCoverage::Piece& piece : pieces) {
        glBindTexture(GL_TEXTURE_2D, piece.texture);
        glScissor(piece.first.x, piece.first.y, piece.size.x, piece.size.y);
        _quadPrograms.PlaceCoverage(piece.offset, piece.scale);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 1);
    }
    glDisable(GL_SCISSOR_TEST);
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
