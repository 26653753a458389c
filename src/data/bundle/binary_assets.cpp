#include "data/bundle/binary_assets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "data/bundle/bundle_error.h"
#include "data/bundle/level_data_json.h"

namespace Tindra {
namespace {

using Engine::Vec2;

static_assert(std::endian::native == std::endian::little, "The assets are copied as they lie in memory");
static_assert(sizeof(Vec2) == 2 * sizeof(float));

// Both assets open with two counts.
using Header = std::array<std::uint32_t, 2>;

constexpr int cPixelsPerByte = 8;
constexpr float cMaxCoordinate = 1e6;

constexpr auto cUnpackedBytes = [] {
    std::array<std::array<std::uint8_t, cPixelsPerByte>, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        for (int bit = 0; bit < cPixelsPerByte; ++bit)
            table[byte][bit] = byte >> bit & 1 ? FragmentMask::cCovered : 0;
    }
    return table;
}();

template <class Range>
void Append(std::string& bytes, const Range& items) {
    bytes.append(reinterpret_cast<const char*>(items.data()), std::span(items).size_bytes());
}

// Fills `items` from the front of `bytes`, which the caller has found long enough.
template <class Range>
void Take(std::string_view& bytes, Range& items) {
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(items.data()), std::span(items).size_bytes()));
}

Header TakeHeader(std::string_view& bytes) {
    Header header{};
    if (bytes.size() < sizeof(header)) throw BundleError("its header is cut short");
    Take(bytes, header);
    return header;
}

void CheckLength(std::string_view bytes, std::uint64_t expected) {
    if (bytes.size() != expected)
        throw BundleError("it holds {} bytes, where its header says {}", bytes.size(), expected);
}

std::size_t PackedSize(std::size_t pixels) {
    return (pixels + cPixelsPerByte - 1) / cPixelsPerByte;
}

void CheckVertices(const std::vector<Vec2>& vertices) {
    if (vertices.empty()) return;
    Engine::Rect bounds{vertices.front(), vertices.front()};
    for (const Vec2 position : vertices) {
        const auto inRange = [](float value) { return std::abs(value) <= cMaxCoordinate; };
        if (!inRange(position.x) || !inRange(position.y)) {
            throw BundleError("a vertex is out of range");
        }
        bounds = bounds.Union({position, position});
    }
    if (bounds.IsEmpty()) throw BundleError("it is flat, so it cannot be stretched over the picture");
}

}  // namespace

std::string EncodeMask(const FragmentMask& mask) {
    const std::size_t stride = PackedSize(mask.size.x);
    std::vector<std::uint8_t> bits(stride * mask.size.y);
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            if (mask.Covers(x, y)) bits[y * stride + x / cPixelsPerByte] |= 1 << x % cPixelsPerByte;
        }
    }
    std::string bytes;
    Append(bytes, Header{static_cast<std::uint32_t>(mask.size.x), static_cast<std::uint32_t>(mask.size.y)});
    Append(bytes, bits);
    return bytes;
}

FragmentMask DecodeMask(std::string_view bytes) {
    const auto [width, height] = TakeHeader(bytes);
    if (width == 0 || height == 0 || width > cMaxPictureSide || height > cMaxPictureSide) {
        throw BundleError("no mask is {} x {} pixels", width, height);
    }
    const std::size_t stride = PackedSize(width);
    CheckLength(bytes, stride * height);

    // Eight pixels at a time: a row's padding spills into the next row, or into the spare bytes at the end.
    const std::size_t area = std::size_t{width} * height;
    FragmentMask mask{.size = {width, height}, .alpha = std::vector<std::uint8_t>(area + cPixelsPerByte)};
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* pixels = mask.alpha.data() + y * width;
        for (const unsigned char byte : bytes.substr(y * stride, stride)) {
            std::memcpy(pixels, &cUnpackedBytes[byte], cPixelsPerByte);
            pixels += cPixelsPerByte;
        }
    }
    mask.alpha.resize(area);
    return mask;
}

std::string EncodeOutline(const OutlineMesh& mesh) {
    std::string bytes;
    Append(bytes, Header{static_cast<std::uint32_t>(mesh.vertices.size()),
                         static_cast<std::uint32_t>(mesh.indexes.size())});
    Append(bytes, mesh.vertices);
    Append(bytes, mesh.indexes);
    return bytes;
}

OutlineMesh DecodeOutline(std::string_view bytes) {
    const auto [vertexCount, indexCount] = TakeHeader(bytes);
    CheckLength(
        bytes, std::uint64_t{vertexCount} * sizeof(Vec2) + std::uint64_t{indexCount} * sizeof(std::uint32_t));
    if (indexCount % 3 != 0) throw BundleError("{} indexes make no whole triangles", indexCount);

    OutlineMesh mesh{std::vector<Vec2>(vertexCount), std::vector<std::uint32_t>(indexCount)};
    Take(bytes, mesh.vertices);
    Take(bytes, mesh.indexes);
    for (const std::uint32_t index : mesh.indexes) {
        if (index >= vertexCount) throw BundleError("index {} is beyond its {} vertices", index, vertexCount);
    }
    CheckVertices(mesh.vertices);
    return mesh;
}

}  // namespace Tindra
