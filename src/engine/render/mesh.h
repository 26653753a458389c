// Flat triangles that are drawn in one colour, with smooth edges at any zoom. They may overlap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Mesh final {
public:
    // Three indices a triangle. Throws std::invalid_argument when they do not fit the vertices.
    Mesh(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vec2> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    const Rect& Bounds() const { return _bounds; }

private:
    std::vector<Vec2> _vertices;
    std::vector<std::uint32_t> _indices;
    Rect _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
