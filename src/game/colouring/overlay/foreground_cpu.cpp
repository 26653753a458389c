/*
 * Keeps each chunk's pixels in an editable bitmap and stamps masks into it row by row. A chunk
 * holds three colour bytes a pixel when fragments are filled in, and one alpha byte when they are
 * cut out.
 */
#include "game/colouring/overlay/foreground_cpu.h"

#include "game/colouring/core/fragment_texture_cache.h"

namespace Tindra {
namespace {

using namespace Engine;

template <std::size_t PixelSize>
void StampRow(std::span<const std::uint8_t> mask, std::uint8_t* target,
              const std::array<std::uint8_t, PixelSize> pixel) {
    // With pixel {10, 20, 30}, a mask of {0, 255} leaves three bytes alone and sets the next
    // three. Uncovered bytes are written back unchanged.
    for (const std::uint8_t covered : mask) {
        for (const std::uint8_t channel : pixel) {
            *target = covered != 0 ? channel : *target;
            ++target;
        }
    }
}

}  // namespace

ForegroundCPU::ForegroundCPU(const ForegroundSettings& settings, Object& root, FragmentTextureCache& masks,
                             PaintingMode mode)
    : ChunkedForeground(settings, root, masks),
      _format(mode == PaintingMode::ColorFill ? PixelFormat::Rgb : PixelFormat::Alpha) {}

TexturePtr ForegroundCPU::GenerateTexture(Vec2i size) {
    Bitmap white(size, _format);
    // Full white in the colour format, full opacity in the alpha format.
    std::ranges::fill(white.Bytes(), 0xFF);
    return MakeTexture(std::move(white), {.filter = TextureFilter::Point, .editable = true});
}

void ForegroundCPU::UpdateChunk(const TexturePtr& chunk, const Stamp& stamp) {
    // Dereferenced without a test, since the base class's KnockOut has already skipped fragments
    // with no mask.
    const FragmentMask& mask = *_masks[stamp.fragmentIndex];
    const Color32 color = Color32::From(stamp.color);
    Bitmap& pixels = chunk->Edit(stamp.target);
    _row.resize(stamp.target.size.x);
    for (int y = 0; y < stamp.target.size.y; ++y) {
        mask.Unpack(stamp.source + Vec2i(0, y), _row);
        std::uint8_t* target =
            &pixels.Row(stamp.target.position.y + y)[stamp.target.position.x * pixels.BytesPerPixel()];
        if (_format == PixelFormat::Alpha) {
            StampRow(_row, target, std::array{color.a});
        } else {
            StampRow(_row, target, std::array{color.r, color.g, color.b});
        }
    }
}

}  // namespace Tindra
