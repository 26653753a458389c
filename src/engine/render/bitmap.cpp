#include "engine/render/bitmap.h"

#include <cstring>

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every pixel
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const Vec2i start = glm::max(position, other.position);
    return {start, glm::max(glm::min(End(), other.End()) - start, 0)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const Vec2i start = glm::min(position, other.position);
    return {start, glm::max(End(), other.End()) - start};
}

Bitmap::Bitmap(Vec2i size, PixelFormat format, const Color& fill)
    : _size(glm::max(size, 0)), _format(format), _bytes(OffsetOf({0, _size.y})) {
    if (fill != Color::Clear()) Fill(Area(), fill);
}

std::size_t Bitmap::OffsetOf(Vec2i position) const {
    return (static_cast<std::size_t>(position.y) * _size.x + position.x) * BytesPerPixel();
}

std::span<std::uint8_t> Bitmap::Row(int y) {
    return Bytes().subspan(OffsetOf({0, y}), OffsetOf({0, 1}));
}

std::span<const std::uint8_t> Bitmap::Row(int y) const {
    return Bytes().subspan(OffsetOf({0, y}), OffsetOf({0, 1}));
}

Color32 Bitmap::Pixel(Vec2i position) const {
    const std::uint8_t* bytes = &_bytes[OffsetOf(position)];
    if (_format == PixelFormat::Alpha) return {255, 255, 255, bytes[0]};
    return {bytes[0], bytes[1], bytes[2], _format == PixelFormat::Rgba ? bytes[3] : std::uint8_t{255}};
}

void Bitmap::SetPixel(Vec2i position, Color32 color) {
    std::uint8_t* bytes = &_bytes[OffsetOf(position)];
    switch (_format) {
        case PixelFormat::Alpha: *bytes = color.a; break;
        case PixelFormat::Rgb: std::memcpy(bytes, &color, 3); break;
        case PixelFormat::Rgba: std::memcpy(bytes, &color, 4); break;
    }
}

void Bitmap::Fill(const PixelRect& area, const Color& color) {
    const PixelRect block = area.Intersection(Area());
    if (block.IsEmpty()) return;
    const Color32 pixel = Color32::From(color);
    for (int x = block.position.x; x < block.End().x; ++x) SetPixel({x, block.position.y}, pixel);
    for (int y = block.position.y + 1; y < block.End().y; ++y) {
        std::memcpy(&_bytes[OffsetOf({block.position.x, y})], &_bytes[OffsetOf(block.position)],
                    OffsetOf({block.size.x, 0}));
    }
}

void Bitmap::Blit(const Bitmap& source, const PixelRect& sourceArea, Vec2i destination) {
    const Vec2i shift = destination - sourceArea.position;
    const PixelRect block = sourceArea.Intersection(source.Area()).Intersection({-shift, _size});
    if (block.IsEmpty()) return;
    for (int y = block.position.y; y < block.End().y; ++y) {
        Vec2i from{block.position.x, y};
        if (source._format == _format) {
            std::memmove(&_bytes[OffsetOf(from + shift)], &source._bytes[source.OffsetOf(from)],
                         OffsetOf({block.size.x, 0}));
        } else {
            for (; from.x < block.End().x; ++from.x) SetPixel(from + shift, source.Pixel(from));
        }
    }
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap cropped(area.size, _format);
    cropped.Blit(*this, area, {0, 0});
    return cropped;
}

Bitmap Bitmap::Converted(PixelFormat format) const {
    Bitmap converted(_size, format);
    converted.Blit(*this, Area(), {0, 0});
    return converted;
}

}  // namespace Engine
