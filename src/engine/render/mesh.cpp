/*
 * Takes over the vertices and indices, rejects index lists that are not whole triangles of
 * existing vertices, and gathers the bounds once.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace Engine {

Mesh::Mesh(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    const auto isOutOfRange = [this](std::uint32_t index) { return index >= _vertices.size(); };
    if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isOutOfRange)) {
        throw std::invalid_argument("The indices of a mesh do not make triangles of its vertices");
    }
    // The union starts at the first vertex, not at the default rectangle, which only a mesh
    // without vertices keeps.
    if (!_vertices.empty()) _bounds = {_vertices.front(), _vertices.front()};
    for (const Vec2 vertex : _vertices) _bounds = _bounds.Union({vertex, vertex});
}

}  // namespace Engine
