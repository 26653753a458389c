#include "engine/render/mesh_coverage.h"

#include <array>
#include <bit>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr std::string_view cVertexShader = R"(
layout(location = 0) in vec2 aPosition;
uniform mat3x2 uToClip;
uniform float uReach;
void main() { gl_Position = vec4(uToClip * vec3(aPosition, 1.0), 0.0, uReach); }
)";

constexpr std::string_view cFragmentShader = R"(
out vec4 oCoverage;
void main() { oCoverage = vec4(1.0); }
)";

// One triangle over the whole target.
constexpr std::string_view cAverageVertexShader = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); }
)";

// Four filtered taps average the 2 x 2 to 4 x 4 coverage samples of one pixel.
constexpr std::string_view cAverageFragmentShader = R"(
uniform sampler2D uLayer;
uniform float uSide;
uniform vec2 uOrigin;
out vec4 oCoverage;

float Coverage(float x, float y) {
    return textureLod(uLayer, (gl_FragCoord.xy - uOrigin + vec2(x, y)) / uSide, 0.0).r;
}

void main() {
    oCoverage = vec4(Coverage(-0.25, -0.25) + Coverage(0.25, -0.25) + Coverage(-0.25, 0.25) +
                     Coverage(0.25, 0.25)) * 0.25;
}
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
void DrawRunsInView(std::span<const Rect> runBounds, std::size_t indexCount, const Affine& toClip,
                    const Rect& view) {
    const auto isInView = [&](const Rect& bounds) { return toClip.Bounds(bounds).Overlaps(view); };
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
    return std::clamp(static_cast<int>(affordable), 2, 4);
}

// How many of the enlarged target's layers, side by side, one viewport spans with the layer in its middle.
// A power of two, so that widening the clip space by it keeps every product exact; none if even one
// layer is too large.
int ReachFor(Vec2i layerSize) {
    std::array<GLint, 2> most{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most.data());
    int reach = 0;
    for (int next = 1; layerSize.x * next <= most[0] && layerSize.y * next <= most[1]; next *= 2) {
        if ((layerSize.x * (next - 1)) % 2 != 0 || (layerSize.y * (next - 1)) % 2 != 0) break;
        reach = next;
    }
    return reach;
}

GlObject MakeLayer(Vec2i size) {
    GlObject texture = GlObject::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

int Modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

int FloorDivided(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

template <class T>
GlObject MakeStaticBuffer(GLenum target, std::span<const T> items) {
    GlObject buffer = GlObject::MakeBuffer();
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STATIC_DRAW);
    return buffer;
}

// Closer than this, a sample lands on the texel that a fresh drawing would give.
bool IsWhole(Vec2 shift) {
    constexpr float cTolerance = 1.0f / 1024;
    return glm::all(glm::lessThan(glm::abs(shift - glm::round(shift)), Vec2(cTolerance)));
}

}  // namespace

const MeshCoverage::Lookup& MeshCoverage::Prepare(int unit, const MeshPtr& mesh, const Affine& toPixels,
                                                  Vec2i targetSize, const Rect& area) {
    _lookup.texture = 0;
    const Rect shown = area.Intersection({{0, 0}, Vec2(targetSize)});
    if (shown.IsEmpty()) return _lookup;
    glActiveTexture(GL_TEXTURE0 + unit);
    Buffers& buffers = BindBuffers(mesh);
    // A pinch draws afresh each frame, so it draws only as much of each tile as shows; a pan that needs
    // more of a tile draws it whole.
    const bool isPinching =
        buffers.toPixels.xAxis != toPixels.xAxis || buffers.toPixels.yAxis != toPixels.yAxis;
    const bool isStill = buffers.toPixels == toPixels;
    buffers.toPixels = toPixels;
    // A target shows this many tiles at most, their texels for the filter of its edge pixels included.
    const Vec2i mostInView = (targetSize + 1) / cTileSide + 2;
    // With room to spare for a pan to find its way back; powers of two, which a driver that draws on the
    // processor repeats fastest.
    if (glm::any(glm::greaterThan(mostInView, _slotCounts)))
        MakeTexture(glm::max(_slotCounts, Vec2i(std::bit_ceil(unsigned(mostInView.x + 1)),
                                                std::bit_ceil(unsigned(mostInView.y + 1)))));
    Grid& grid = GridFor(mesh, toPixels, targetSize, isStill);
    grid.lastUse = _frame;
    const Vec2 shift = toPixels.origin - grid.anchor;
    _isApproximate = _isApproximate || !IsWhole(shift);
    _lookup = {.texture = _texture.Name(),
               .phase = shift,
               .scale = 1.0f / Vec2(_slotCounts * cTileSide),
               .firstPixel = Floor(shown.min),
               .endPixel = Ceil(shown.max)};
    // A pixel's filter reaches the texel under its centre moved by the shift, and the next one on each axis.
    const Vec2i firstTexel = Floor(Vec2(_lookup.firstPixel) - shift);
    const Vec2i endTexel = Floor(Vec2(_lookup.endPixel - 1) - shift) + 2;
    for (int y = FloorDivided(firstTexel.y, cTileSide); y * cTileSide < endTexel.y; ++y) {
        for (int x = FloorDivided(firstTexel.x, cTileSide); x * cTileSide < endTexel.x; ++x) {
            const Vec2i tileStart = Vec2i(x, y) * cTileSide;
            const Box needed{glm::max(firstTexel - tileStart, Vec2i(0)),
                             glm::min(endTexel - tileStart, Vec2i(cTileSide))};
            Tile& tile = TileOf(grid, {x, y});
            if (!tile.drawn.Contains(needed))
                Draw(unit, mesh, grid, {x, y}, tile, isPinching ? needed : Box{Vec2i(0), Vec2i(cTileSide)});
        }
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    return _lookup;
}

void MeshCoverage::ReleaseUnused() {
    ++_frame;
    _isApproximate = false;
    std::erase_if(_grids, [](const Grid& grid) { return grid.tiles.empty() || grid.mesh.expired(); });
    std::erase_if(_buffers, [](const auto& item) { return item.second.owner.expired(); });
    if (!_grids.empty()) return;
    _scratch = {};
    _scratchFramebuffer = {};
    _enlargement = 0;
    _texture = {};
    _textureFramebuffer = {};
    _slotCounts = Vec2i(0);
    _slots.clear();
}

bool MeshCoverage::Box::Contains(const Box& other) const {
    return glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::greaterThanEqual(max, other.max));
}

std::size_t MeshCoverage::TileCount() const {
    std::size_t count = 0;
    for (const Grid& grid : _grids) count += grid.tiles.size();
    return count;
}

// A pan reuses the grid that it moves, a fraction of a pixel off its phase; a grid that meets the pixels is
// better, and a mesh that stops off the pixels gets a grid of its own.
MeshCoverage::Grid& MeshCoverage::GridFor(const MeshPtr& mesh, const Affine& toPixels, Vec2i targetSize,
                                          bool isStill) {
    const int enlargement = EnlargementFor(targetSize);
    if (enlargement != _enlargement) MakeScratch(enlargement);
    Grid* latest = nullptr;
    for (Grid& grid : _grids) {
        if (grid.xAxis != toPixels.xAxis || grid.yAxis != toPixels.yAxis || grid.targetSize != targetSize ||
            grid.mesh.lock() != mesh)
            continue;
        if (IsWhole(toPixels.origin - grid.anchor)) return grid;
        if (!latest || grid.lastUse > latest->lastUse) latest = &grid;
    }
    if (latest && !isStill) return *latest;
    return _grids.emplace_back(Grid{.id = ++_lastGridId,
                                    .mesh = mesh,
                                    .xAxis = toPixels.xAxis,
                                    .yAxis = toPixels.yAxis,
                                    .targetSize = targetSize,
                                    .anchor = toPixels.origin});
}

// A tile takes its place from whichever tile held it, which a target never shows at the same time.
MeshCoverage::Tile& MeshCoverage::TileOf(Grid& grid, std::pair<int, int> index) {
    const Vec2i place = SlotOf(index);
    Slot& slot = _slots[place.y * _slotCounts.x + place.x];
    if (slot.grid != grid.id || slot.tile != index) {
        for (Grid& other : _grids) {
            if (other.id == slot.grid) other.tiles.erase(slot.tile);
        }
        slot = {grid.id, index};
    }
    return grid.tiles[index];
}

Vec2i MeshCoverage::SlotOf(std::pair<int, int> index) const {
    return {Modulo(index.first, _slotCounts.x), Modulo(index.second, _slotCounts.y)};
}

// All tiles are drawn again.
void MeshCoverage::MakeTexture(Vec2i slots) {
    for (Grid& grid : _grids) grid.tiles.clear();
    _slotCounts = slots;
    _slots.assign(static_cast<std::size_t>(slots.x) * static_cast<std::size_t>(slots.y), {});
    _texture = MakeLayer(slots * cTileSide);
    _textureFramebuffer = GlObject::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
}

void MeshCoverage::Draw(int unit, const MeshPtr& mesh, const Grid& grid, std::pair<int, int> index,
                        Tile& tile, const Box& part) {
    tile.drawn = part;
    if (_program.Name() == 0) {
        _program = _cache.Program(cVertexShader, cFragmentShader);
        _averageProgram = _cache.Program(cAverageVertexShader, cAverageFragmentShader);
        _emptyArray = GlObject::MakeVertexArray();
    }
    const Vec2i size = part.max - part.min;
    glDisable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    // Where it reaches, the transform is that of the whole target's layer, as an unmoved mesh without
    // tiles would have it, and the viewport moves the tile onto the scratch: so the tile meets the same
    // samples. Beyond, the tile is drawn in its own frame, where a sample on an edge may fall the other way.
    const Affine toGrid{grid.xAxis, grid.yAxis, grid.anchor};
    const Vec2 toUnits = 2.0f / Vec2(grid.targetSize);
    const Vec2i base = Vec2i(index.first, index.second) * cTileSide;
    const Rect tileInLayer{Vec2(base) * toUnits - 1.0f, Vec2(base + cTileSide) * toUnits - 1.0f};
    const Vec2i layer = grid.targetSize * _enlargement;
    const int reach = ReachFor(layer);
    const bool isInReach = glm::all(glm::greaterThanEqual(tileInLayer.min, Vec2(-reach))) &&
                           glm::all(glm::lessThanEqual(tileInLayer.max, Vec2(reach)));
    const Affine toClip =
        isInReach
            ? Affine::From({-1, -1}, 0, toUnits) * toGrid
            : Affine::From(Vec2(-1) - Vec2(base) * (2.0f / cTileSide), 0, Vec2(2.0f / cTileSide)) * toGrid;
    glUseProgram(_program.Name());
    glUniformMatrix3x2fv(glGetUniformLocation(_program.Name(), "uToClip"), 1, GL_FALSE, &toClip.xAxis.x);
    glUniform1f(glGetUniformLocation(_program.Name(), "uReach"), isInReach ? float(reach) : 1.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, _scratchFramebuffer.Name());
    if (isInReach) {
        const Vec2i corner = layer * (1 - reach) / 2 - base * _enlargement;
        glViewport(corner.x, corner.y, layer.x * reach, layer.y * reach);
    } else {
        glViewport(0, 0, cTileSide * _enlargement, cTileSide * _enlargement);
    }
    glScissor(part.min.x * _enlargement, part.min.y * _enlargement, size.x * _enlargement,
              size.y * _enlargement);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawRunsInView(BindBuffers(mesh).runBounds, mesh->Indices().size(), toClip,
                   isInReach ? tileInLayer : Rect{{-1, -1}, {1, 1}});

    const Vec2i origin = SlotOf(index) * cTileSide;
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer.Name());
    glViewport(origin.x, origin.y, cTileSide, cTileSide);
    glScissor(origin.x + part.min.x, origin.y + part.min.y, size.x, size.y);
    glUseProgram(_averageProgram.Name());
    glUniform1i(glGetUniformLocation(_averageProgram.Name(), "uLayer"), unit);
    glUniform1f(glGetUniformLocation(_averageProgram.Name(), "uSide"), float(cTileSide));
    glUniform2f(glGetUniformLocation(_averageProgram.Name(), "uOrigin"), Vec2(origin).x, Vec2(origin).y);
    glBindTexture(GL_TEXTURE_2D, _scratch.Name());
    glBindVertexArray(_emptyArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

void MeshCoverage::MakeScratch(int enlargement) {
    _enlargement = enlargement;
    _scratch = MakeLayer(Vec2i(cTileSide * enlargement));
    _scratchFramebuffer = GlObject::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _scratchFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scratch.Name(), 0);
}

MeshCoverage::Buffers& MeshCoverage::BindBuffers(const MeshPtr& mesh) {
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
