/*
 * Turns a recorded draw list into one array of clipped, tinted triangles and replays it through
 * two small programs, one with a texture and one without. Prepare fills the vertices and the runs,
 * and Draw uploads the vertices and issues one call for each run, so Draw can be repeated on what
 * the last Prepare left. Copies of textures are kept from one Prepare to the next. Both methods
 * end with glFinish, so that work queued by one does not spill into the time of the other.
 */
#include "bare_quads.h"

#include <GLES3/gl3.h>

namespace Bench {
namespace {

using namespace Engine;

constexpr std::string_view cVertexShader = R"(
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() { vUv = aPlace.zw; vColor = aColor; gl_Position = vec4(aPlace.xy, 0.0, 1.0); }
)";

constexpr std::string_view cPlainShader = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

constexpr std::string_view cTexturedShader = R"(
uniform sampler2D uImage;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor * texture(uImage, vUv); }
)";

constexpr Vec2 cCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}, {1, 1}};

TexturePtr TextureOf(const Quad& quad, const DrawBatch& batch) {
    // A batch with a shader is reduced to its image, whatever the quad's source says. Otherwise a
    // quad of plain color gets null, which later selects the program without a sampler.
    if (batch.shader || quad.source == QuadSource::Image) return batch.image.texture;
    return quad.source == QuadSource::Color ? nullptr : batch.second.texture;
}

}  // namespace

BareQuads::BareQuads()
    : _plain(GlObject::MakeProgram(cVertexShader, cPlainShader)),
      _textured(GlObject::MakeProgram(cVertexShader, cTexturedShader)) {}

void BareQuads::Prepare(const DrawList& list) {
    _vertices.clear();
    _runs.clear();
    for (const DrawBatch& batch : list.Batches()) {
        for (const Quad& quad : list.Quads().subspan(batch.first, batch.count))
            Add(quad, CopyOf(TextureOf(quad, batch)), list.TargetSize());
    }
    glFinish();
}

void BareQuads::Draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    // The whole array is sent anew on each call, so the upload is part of what a frame costs.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_vertices).size_bytes()),
                 _vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // Runs lie end to end in the array, so the lengths before a run add up to its start: runs of
    // 12 and 6 vertices begin at 0 and 12.
    for (int first = 0; const Run& run : _runs) {
        glUseProgram((run.texture ? _textured : _plain).Name());
        if (run.texture) _store.Bind(0, run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.vertices);
        first += run.vertices;
    }
    glFinish();
}

void BareQuads::Add(const Quad& quad, const TexturePtr& texture, Vec2 targetSize) {
    const Vec2 xAxis(quad.axes.x, quad.axes.y);
    const Vec2 yAxis(quad.axes.z, quad.axes.w);
    for (const Vec2 corner : cCorners) {
        const Vec2 reach = corner * (quad.halfSize + quad.outset);
        const Vec2 pixel =
            glm::clamp(quad.center + xAxis * reach.x + yAxis * reach.y, quad.clip.min, quad.clip.max);
        // The clamped corner is projected back on the quad's axes so that the texture is cut and
        // not squeezed. With a half width of 10, no outset and a clip 5 right of the center,
        // local.x is 5 and the mix factor 5 / 10 * 0.5 + 0.5 = 0.75.
        const Vec2 local(glm::dot(pixel - quad.center, xAxis), glm::dot(pixel - quad.center, yAxis));
        _vertices.push_back({pixel / targetSize * 2.0f - 1.0f,
                             glm::mix(quad.uv.min, quad.uv.max, local / quad.halfSize * 0.5f + 0.5f),
                             quad.color});
    }
    // Only neighbours are merged, which keeps the list's order and so what lies over what.
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture});
    _runs.back().vertices += std::size(cCorners);
}

// The game's own copies on the card are its renderer's business.
TexturePtr BareQuads::CopyOf(const TexturePtr& texture) {
    if (!texture) return nullptr;
    TexturePtr& copy = _copies[texture];
    if (!copy) {
        copy = MakeTexture(texture->ReadPixels(), texture->Options());
        // Bound once here so that the store first meets the copy in Prepare and not in Draw.
        _store.Bind(0, copy);
    }
    return copy;
}

}  // namespace Bench
