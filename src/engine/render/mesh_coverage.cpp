#include "engine/render/mesh_coverage.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr std::string_view cVertexShader = R"(
layout(location = 0) in vec2 aPosition;
uniform mat3x2 uToClip;
void main() { gl_Position = vec4(uToClip * vec3(aPosition, 1.0), 0.0, 1.0); }
)";

constexpr std::string_view cFragmentShader = R"(
out vec4 oCoverage;
void main() { oCoverage = vec4(1.0); }
)";

constexpr std::size_t cIndicesPerRun = 3 * 64;

std::vector<Rect> RunBoundsOf(const Mesh& mesh) {
    std::vector<Rect> bounds;
    for (std::size_t at = 0; at < mesh.Indices().size(); ++at) {
        const Vec2 point = mesh.Vertices()[mesh.Indices()[at]];
        if (at % cIndicesPerRun == 0) bounds.push_back({point, point});
        bounds.back() = {glm::min(bounds.back().min, point), glm::max(bounds.back().max, point)};
    }
    return bounds;
}

// Neighbouring runs go out together.
void DrawRunsInView(std::span<const Rect> runBounds, std::size_t indexCount, const Affine& toClip) {
    const auto isInView = [&](const Rect& bounds) {
        return toClip.Bounds(bounds).Overlaps({{-1, -1}, {1, 1}});
    };
    const auto indexOf = [&](auto run) {
        return std::min((run - runBounds.begin()) * cIndicesPerRun, indexCount);
    };
    for (auto run = runBounds.begin(); run != runBounds.end();) {
        const auto first = std::find_if(run, runBounds.end(), isInView);
        run = std::find_if_not(first, runBounds.end(), isInView);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
        const auto* start = reinterpret_cast<const void*>(indexOf(first) * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexOf(run) - indexOf(first)), GL_UNSIGNED_INT,
                       start);
    }
}

// Small targets have coarse pixels and get 4 x 4 samples in each; dense ones get 2 x 2.
int EnlargementFor(Vec2i targetSize) {
    constexpr float cSampleBudget = 8'000'000;
    const float affordable = std::sqrt(cSampleBudget / static_cast<float>(targetSize.x * targetSize.y));
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const int possible = std::max(maxSide / std::max(targetSize.x, targetSize.y), 1);
    return std::min(std::clamp(static_cast<int>(affordable), 2, 4), possible);
}

template <class T>
GlObject MakeStaticBuffer(GLenum target, std::span<const T> items) {
    GlObject buffer = GlObject::MakeBuffer();
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

void MeshCoverage::Prepare(int unit, const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (targetSize != _targetSize) Resize(targetSize);
    glBindTexture(GL_TEXTURE_2D, _layer.Name());
    if (_drawnMesh.lock() == mesh && _drawnToPixels == toPixels) return;
    _drawnMesh = mesh;
    _drawnToPixels = toPixels;

    if (_program.Name() == 0) _program = GlObject::MakeProgram(cVertexShader, cFragmentShader);
    const Affine toClip = Affine::From({-1, -1}, 0, 2.0f / Vec2(targetSize)) * toPixels;
    glUseProgram(_program.Name());
    glUniformMatrix3x2fv(glGetUniformLocation(_program.Name(), "uToClip"), 1, GL_FALSE, &toClip.xAxis.x);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _layerSize.x, _layerSize.y);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawRunsInView(BindBuffers(mesh).runBounds, mesh->Indices().size(), toClip);
}

void MeshCoverage::ReleaseUnused() {
    std::erase_if(_buffers, [](const auto& item) { return item.second.owner.expired(); });
    if (!_buffers.empty()) return;
    _layer = {};
    _framebuffer = {};
    _targetSize = {0, 0};
}

void MeshCoverage::Resize(Vec2i targetSize) {
    _targetSize = targetSize;
    _layerSize = targetSize * EnlargementFor(targetSize);
    _drawnMesh.reset();
    _layer = GlObject::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, _layer.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, _layerSize.x, _layerSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _framebuffer = GlObject::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _layer.Name(), 0);
}

const MeshCoverage::Buffers& MeshCoverage::BindBuffers(const MeshPtr& mesh) {
    Buffers& buffers = _buffers[mesh.get()];
    const bool isNew = buffers.owner.expired();
    if (isNew) buffers = {.owner = mesh, .array = GlObject::MakeVertexArray()};
    glBindVertexArray(buffers.array.Name());
    if (!isNew) return buffers;
    buffers.runBounds = RunBoundsOf(*mesh);
    buffers.vertices = MakeStaticBuffer(GL_ARRAY_BUFFER, mesh->Vertices());
    buffers.indices = MakeStaticBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->Indices());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return buffers;
}

}  // namespace Engine
