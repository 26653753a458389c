/*
 * Turns masks and outline meshes into flat bytes and back. Each asset is a header of two 32-bit
 * counts followed by raw array memory: a mask has its width and height, then its bits; an outline
 * has its vertex and index counts, then both arrays. The decoders take the header off the front of
 * the view, compare the remaining length with what the header implies, and copy only after that,
 * since `Take` itself checks nothing.
 */
#include "data/bundle/binary_assets.h"

#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "data/bundle/bundle_error.h"
#include "data/bundle/level_data_json.h"

namespace Tindra {
namespace {

using Engine::Vec2;

static_assert(std::endian::native == std::endian::little, "The assets are copied as they lie in memory");
// Vertices are stored as bare pairs of floats, so padding in `Vec2` would change both the format
// and the length that `DecodeOutline` expects.
static_assert(sizeof(Vec2) == 2 * sizeof(float));

// Both assets open with two counts.
using Header = std::array<std::uint32_t, 2>;

constexpr float cMaxCoordinate = 1e6;

template <class Range>
void Append(std::string& bytes, const Range& items) {
    bytes.append(reinterpret_cast<const char*>(items.data()), std::span(items).size_bytes());
}

// Fills `items` from the front of `bytes`, which the caller has found long enough.
template <class Range>
void Take(std::string_view& bytes, Range& items) {
    // `copy` returns the number of bytes it copied and the view drops just those, so the next call
    // starts at the following array.
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(items.data()), std::span(items).size_bytes()));
}

Header TakeHeader(std::string_view& bytes) {
    Header header{};
    if (bytes.size() < sizeof(header)) throw BundleError("its header is cut short");
    Take(bytes, header);
    return header;
}

// The header has already been taken off, so `expected` covers the payload alone. The match is
// exact: surplus bytes fail just as missing ones do.
void CheckLength(std::string_view bytes, std::uint64_t expected) {
    if (bytes.size() != expected)
        throw BundleError("it holds {} bytes, where its header says {}", bytes.size(), expected);
}

void CheckVertices(const std::vector<Vec2>& vertices) {
    // An outline without vertices is accepted; it has no box to measure, and `front()` below needs
    // at least one.
    if (vertices.empty()) return;
    Engine::Rect bounds{vertices.front(), vertices.front()};
    for (const Vec2 position : vertices) {
        // NaN compares false with everything, so this form of the test rejects it along with the
        // infinities.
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
    std::string bytes;
    Append(bytes, Header{static_cast<std::uint32_t>(mask.size.x), static_cast<std::uint32_t>(mask.size.y)});
    Append(bytes, mask.bits);
    return bytes;
}

FragmentMask DecodeMask(std::string_view bytes) {
    const auto [width, height] = TakeHeader(bytes);
    // Bounding both sides here keeps the casts to `int` and the size of the blank mask below
    // within limits.
    if (width == 0 || height == 0 || width > cMaxPictureSide || height > cMaxPictureSide) {
        throw BundleError("no mask is {} x {} pixels", width, height);
    }
    FragmentMask mask = FragmentMask::Blank({static_cast<int>(width), static_cast<int>(height)});
    CheckLength(bytes, mask.bits.size());
    Take(bytes, mask.bits);
    // Clears the bits past the right edge. For a width of 10, `spare` is 2 and `kept` is binary
    // 11, so the last byte of each row keeps its two low bits. A width that is a multiple of 8 has
    // no such bits.
    if (const unsigned spare = width % 8; spare != 0) {
        const auto kept = static_cast<std::uint8_t>((1 << spare) - 1);
        // `end` stands one past each row in turn, which makes `end - 1` the row's last byte.
        for (std::size_t end = mask.Stride(); end <= mask.bits.size(); end += mask.Stride())
            mask.bits[end - 1] &= kept;
    }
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
    // Computed in 64 bits, as large counts would wrap in 32. With 4 vertices and 6 indexes the
    // payload must be 4 * 8 + 6 * 4 = 56 bytes. The check precedes the allocation, so a false
    // count cannot ask for more memory than the data justifies.
    CheckLength(
        bytes, std::uint64_t{vertexCount} * sizeof(Vec2) + std::uint64_t{indexCount} * sizeof(std::uint32_t));
    if (indexCount % 3 != 0) throw BundleError("{} indexes make no whole triangles", indexCount);

    OutlineMesh mesh{std::vector<Vec2>(vertexCount), std::vector<std::uint32_t>(indexCount)};
    Take(bytes, mesh.vertices);
    Take(bytes, mesh.indexes);
    // With no vertices any index fails here, so an empty outline has to be empty in both arrays.
    for (const std::uint32_t index : mesh.indexes) {
        if (index >= vertexCount) throw BundleError("index {} is beyond its {} vertices", index, vertexCount);
    }
    CheckVertices(mesh.vertices);
    return mesh;
}

}  // namespace Tindra
