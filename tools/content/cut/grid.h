// One value for each pixel of a picture, the top row first.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Tindra::Content {

template <class T>
class Grid final {
public:
    // The cast comes before the multiplication, so the number of pixels is not computed in int.
    explicit Grid(Engine::Vec2i size, T value = {})
        : _size(size), _values(static_cast<std::size_t>(size.x) * size.y, value) {}

    Engine::Vec2i Size() const { return _size; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _size.x && y < _size.y; }

    // Rows lie one after another, so (2, 1) in a grid 10 wide is value 12. Nothing is checked
    // here: where a position may lie outside, ask Contains first.
    T& At(int x, int y) { return _values[static_cast<std::size_t>(y) * _size.x + x]; }
    const T& At(int x, int y) const { return _values[static_cast<std::size_t>(y) * _size.x + x]; }

    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }

private:
    Engine::Vec2i _size;
    std::vector<T> _values;
};

}  // namespace Tindra::Content
