/*
 * Keeps pixels as tightly packed bytes, and fills, copies, converts and halves them. OffsetOf
 * turns a position into a byte offset, on which row, pixel and block access rest. Cropped and
 * Converted make a new bitmap and leave the clipping and the change of format to Blit. Halved goes
 * its own way: it works out the taps of columns and rows first, then mixes bytes in whole numbers.
 */
#include "engine/render/bitmap.h"

#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// Negative input and NaN both fail the comparison and give 0. The upper limit keeps the cast in
// range, and the added half rounds: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every pixel
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// Of each column or row of the smaller: the first of the two it is sampled between, and the second's
// weight in 256ths, as the card's filter rounds it.
struct Tap {
    int first;
    int second;
    int weight;
};

// Pixel centres are mapped from the smaller to the larger: from 4 to 2, the first lies at 0.5 * 4
// / 2 - 0.5 = 0.5, so it takes 0 and 1 with a weight of 128. `from` must not be less than `to`, or
// the first index could be -1.
std::vector<Tap> TapsFor(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float at =
            (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const float first = std::floor(at);
        const int index = static_cast<int>(first);
        taps[i] = {index, std::min(index + 1, from - 1), static_cast<int>(std::lround((at - first) * 256))};
    }
    return taps;
}

// The weights add up to 256 and the 128 rounds to nearest: 10 and 20 with a weight of 64 give 3328
// >> 8 = 13.
int Mix(int a, int b, int weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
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
    // Blocks that do not meet would give a negative size, which becomes 0: from 0 to 4 and from 6
    // to 8 leave 4 - 6 = -2.
    return {start, glm::max(glm::min(End(), other.End()) - start, 0)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const Vec2i start = glm::min(position, other.position);
    return {start, glm::max(End(), other.End()) - start};
}

// OffsetOf reads the size and the format, so both must be declared before the bytes. The row just
// past the last one gives the length of the whole buffer. The bytes start as zeros, so a clear
// fill needs no work.
Bitmap::Bitmap(Vec2i size, PixelFormat format, const Color& fill)
    : _size(glm::max(size, 0)), _format(format), _bytes(OffsetOf({0, _size.y})) {
    if (fill != Color::Clear()) Fill(Area(), fill);
}

std::size_t Bitmap::OffsetOf(Vec2i position) const {
    // The cast comes first so that the product is not worked out as an int. Given a width as its x
    // and 0 as its y, this is also the byte length of a run.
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
        // A Color32 lies in memory as r, g, b, a, so its first three bytes are an RGB pixel.
        case PixelFormat::Rgb: std::memcpy(bytes, &color, 3); break;
        case PixelFormat::Rgba: std::memcpy(bytes, &color, 4); break;
    }
}

void Bitmap::Fill(const PixelRect& area, const Color& color) {
    const PixelRect block = area.Intersection(Area());
    if (block.IsEmpty()) return;
    const Color32 pixel = Color32::From(color);
    // Only the lowest row is written pixel by pixel; the rows above are copies of it.
    for (int x = block.position.x; x < block.End().x; ++x) SetPixel({x, block.position.y}, pixel);
    for (int y = block.position.y + 1; y < block.End().y; ++y) {
        std::memcpy(&_bytes[OffsetOf({block.position.x, y})], &_bytes[OffsetOf(block.position)],
                    OffsetOf({block.size.x, 0}));
    }
}

void Bitmap::Blit(const Bitmap& source, const PixelRect& sourceArea, Vec2i destination) {
    const Vec2i shift = destination - sourceArea.position;
    // The second block is this bitmap in the source's coordinates. Moving x = 2 to -1 makes the
    // shift -3, so this bitmap starts at 3 there and column 2 is left out.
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
    // The result keeps the full size asked for; what lies outside this bitmap stays zero.
    Bitmap cropped(area.size, _format);
    cropped.Blit(*this, area, {0, 0});
    return cropped;
}

Bitmap Bitmap::Converted(PixelFormat format) const {
    Bitmap converted(_size, format);
    converted.Blit(*this, Area(), {0, 0});
    return converted;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(_size / 2, 1), _format);
    const auto columns = TapsFor(Width(), half.Width());
    const auto rows = TapsFor(Height(), half.Height());
    const int channels = BytesPerPixel();
    for (int y = 0; y < half.Height(); ++y) {
        const auto [firstRow, secondRow, rowWeight] = rows[y];
        const auto lower = Row(firstRow);
        const auto upper = Row(secondRow);
        const auto out = half.Row(y);
        for (int x = 0; x < half.Width(); ++x) {
            const auto [first, second, weight] = columns[x];
            for (int channel = 0; channel < channels; ++channel) {
                const auto at = [channel, channels](std::span<const std::uint8_t> row, int column) {
                    return static_cast<int>(row[column * channels + channel]);
                };
                // Mixes across first and then upwards, rounding each time: 0 and 0 below, 0 and
                // 255 above, all at half weight, give 0 and 128, then 64.
                const int below = Mix(at(lower, first), at(lower, second), weight);
                const int above = Mix(at(upper, first), at(upper, second), weight);
                out[x * channels + channel] = static_cast<std::uint8_t>(Mix(below, above, rowWeight));
            }
        }
    }
    return half;
}

}  // namespace Engine
