#include "engine/render/bitmap.h"

#include <cmath>
#include <cstring>

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every pixel
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

Vec4 Premultiply(Color32 pixel) {
    const Color color = pixel.ToColor();
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Color32 Unpremultiply(Vec4 color) {
    if (color.a <= 0) return {};
    return Color32::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
}

// The source pixels that make up one resized pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> TentFilter(int sourceLength, int length) {
    const float step = static_cast<float>(sourceLength) / static_cast<float>(length);
    const float reach = std::max(step, 1.0f);
    std::vector<Taps> filter(length);
    for (int i = 0; i < length; ++i) {
        const float center = (static_cast<float>(i) + 0.5f) * step - 0.5f;
        const int last = std::min(static_cast<int>(std::floor(center + reach)), sourceLength - 1);
        Taps& taps = filter[i];
        taps.first = std::max(static_cast<int>(std::ceil(center - reach)), 0);
        float total = 0;
        for (int source = taps.first; source <= last; ++source) {
            total += taps.weights.emplace_back(1 - std::abs(static_cast<float>(source) - center) / reach);
        }
        for (float& weight : taps.weights) weight /= total;
    }
    return filter;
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

void Bitmap::BlendOver(const Bitmap& source, Vec2i destination, float opacity) {
    const PixelRect block = Area().Intersection({destination, source.Size()});
    for (int y = block.position.y; y < block.End().y; ++y) {
        for (Vec2i at{block.position.x, y}; at.x < block.End().x; ++at.x) {
            const Vec4 above = Premultiply(source.Pixel(at - destination)) * opacity;
            if (above.a > 0) SetPixel(at, Unpremultiply(above + Premultiply(Pixel(at)) * (1 - above.a)));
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

Bitmap Bitmap::Resized(Vec2i size) const {
    Bitmap resized(size, _format);
    if (IsEmpty() || resized.IsEmpty()) return resized;
    const std::vector<Taps> columns = TentFilter(_size.x, size.x);
    const std::vector<Taps> rows = TentFilter(_size.y, size.y);
    std::vector<Vec4> blendedRow;
    for (int y = 0; y < size.y; ++y) {
        blendedRow.assign(_size.x, Vec4(0));
        for (int sourceY = rows[y].first; const float weight : rows[y].weights) {
            for (int x = 0; x < _size.x; ++x) blendedRow[x] += Premultiply(Pixel({x, sourceY})) * weight;
            ++sourceY;
        }
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            for (int sourceX = columns[x].first; const float weight : columns[x].weights) {
                sum += blendedRow[sourceX++] * weight;
            }
            resized.SetPixel({x, y}, Unpremultiply(sum));
        }
    }
    return resized;
}

}  // namespace Engine
