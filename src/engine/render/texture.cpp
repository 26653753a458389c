/*
 * Holds an image's pixels, or just the changes to it, until they are uploaded. Edit and Write
 * raise the version and note what changed, either as an area of the kept pixels or as separate
 * blocks.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/render/graphics_device.h"

namespace Engine {

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _size(pixels.Size()), _format(pixels.Format()), _options(options), _pixels(std::move(pixels)) {}

Texture::Texture(Vec2i size, TextureOptions options, PixelFormat format)
    : _size(glm::max(size, 0)), _format(format), _options(options) {}

Bitmap& Texture::Edit(const PixelRect& area) {
    // Being editable is not enough: the pixels must be here in full.
    if (!_options.editable || _pixels.Size() != _size) throw std::logic_error("The texture is not editable");
    _changed = _changed.Union(area.Intersection(_pixels.Area()));
    ++_version;
    return _pixels;
}

void Texture::Write(Vec2i position, const Bitmap& block) {
    const PixelRect area = PixelRect{position, block.Size()}.Intersection({{0, 0}, _size});
    if (area.IsEmpty()) return;
    ++_version;
    if (_pixels.Size() == _size) {
        _pixels.Blit(block, block.Area(), position);
        _changed = _changed.Union(area);
        return;
    }
    Bitmap clipped(area.size, _format);
    // A block 5 wide written at x = -2 loses its first two columns: the copy starts at column 2
    // and lands at 0.
    clipped.Blit(block, {area.position - position, area.size}, {0, 0});
    _written.emplace_back(area.position, std::move(clipped));
}

Bitmap Texture::ReadPixels() const {
    if (_pixels.Size() == _size) return _pixels;
    Bitmap pixels = GraphicsDevice::Current().Read(*this);
    // Pending blocks are replayed oldest first, so later ones win where they overlap.
    for (const auto& [position, block] : _written) pixels.Blit(block, block.Area(), position);
    return pixels;
}

}  // namespace Engine
