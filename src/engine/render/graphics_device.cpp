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

    const Vec2i size = list.TargetSize();
    const auto& [red, green, blue, alpha] = list.Background();
    BindTarget(target, size);
    glClearColor(red * alpha, green * alpha, blue * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Quads().size_bytes()), list.Quads().data(),
                 GL_STREAM_DRAW);

    for (const DrawBatch& batch : list.Batches()) {
        _textures.Bind(QuadPrograms::cSecondUnit, batch.second.texture);
        _textures.Bind(QuadPrograms::cImageUnit, batch.image.texture);
        if (batch.mesh) {
            DrawMesh(list, batch, target);
            continue;
        }
        _quadPrograms.Use(batch, size);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    }
}

// Tile by tile of its coverage, each tile painting its own pixels.
void GraphicsDevice::DrawMesh(const DrawList& list, const DrawBatch& batch, const TexturePtr& target) {
    const Quad& quad = list.Quads()[batch.first];
    const auto pieces =
        _meshCoverage.Prepare(QuadPrograms::cImageUnit, batch.mesh, batch.meshToPixels, list.TargetSize(),
                              Rect::FromCenter(quad.center, quad.halfSize * 2.0f));
    BindTarget(target, list.TargetSize());
    _quadPrograms.Use(batch, list.TargetSize());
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
