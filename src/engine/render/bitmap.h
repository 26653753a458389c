// Pixels in main memory: rows from the bottom up, no padding, straight alpha. Usable on any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

// Each value is the size of a pixel in bytes. An alpha-only pixel reads as white, an RGB one as opaque.
enum class PixelFormat : std::uint8_t { Alpha = 1, Rgb = 3, Rgba = 4 };

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Color32 From(const Color& color);
    Color ToColor() const;

    bool operator==(const Color32&) const = default;
};

// A block of whole pixels, by its lower-left corner.
struct PixelRect {
    Vec2i position{0};
    Vec2i size{0};

    Vec2i End() const { return position + size; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    // An empty block adds nothing.
    PixelRect Union(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

class Bitmap final {
public:
    Bitmap() = default;
    Bitmap(Vec2i size, PixelFormat format, const Color& fill = Color::Clear());

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    PixelRect Area() const { return {{0, 0}, _size}; }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return static_cast<int>(_format); }
    bool IsEmpty() const { return _bytes.empty(); }

    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;

    // The position must lie inside the bitmap.
    Color32 Pixel(Vec2i position) const;
    void SetPixel(Vec2i position, Color32 color);

    // These ignore whatever falls outside either bitmap, and convert between formats.
    void Fill(const PixelRect& area, const Color& color);
    void Blit(const Bitmap& source, const PixelRect& sourceArea, Vec2i destination);

    Bitmap Cropped(const PixelRect& area) const;
    Bitmap Converted(PixelFormat format) const;
    // The next level of a mipmap: half the size, rounded down but at least a pixel, each pixel sampled
    // between its neighbours as a graphics card's linear filter does.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t OffsetOf(Vec2i position) const;

    Vec2i _size{0};
    PixelFormat _format = PixelFormat::Rgba;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
