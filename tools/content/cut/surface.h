// An opaque image that cairo can draw on and from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <cairo.h>

#include "content/cut/shade.h"
#include "engine/core/math.h"

namespace Tindra::Content {

class Surface final {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    // White all over.
    explicit Surface(Engine::Vec2i size);

    Engine::Vec2i Size() const { return _size; }
    cairo_surface_t* Get() const { return _surface.get(); }
    Context Draw();

    // Rows count from the top.
    Rgb At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x] & 0xFFFFFF; }

    // Indexed, which keeps flat colours exact and the file small.
    std::string EncodePng() const;

private:
    Engine::Vec2i _size;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    const std::uint32_t* _pixels = nullptr;
};

}  // namespace Tindra::Content
