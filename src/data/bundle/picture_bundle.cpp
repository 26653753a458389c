/*
 * Makes empty masks and expands part of a packed row into bytes.
 */
#include "data/bundle/picture_bundle.h"

namespace Tindra {

FragmentMask FragmentMask::Blank(Engine::Vec2i size) {
    FragmentMask mask{.size = size};
    mask.bits.resize(mask.Stride() * size.y);
    return mask;
}

void FragmentMask::Unpack(Engine::Vec2i start, std::span<std::uint8_t> pixels) const {
    // Unpacking stays in this row, so start.x plus the pixel count must not exceed size.x. Pixel x
    // = 10 is bit 2 of byte 1.
    const std::uint8_t* row = &bits[static_cast<std::size_t>(start.y) * Stride()];
    for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel) {
        const std::size_t x = start.x + pixel;
        // A set bit becomes all ones, without a branch.
        pixels[pixel] = static_cast<std::uint8_t>(-(row[x / 8] >> (x % 8) & 1));
    }
}

}  // namespace Tindra
