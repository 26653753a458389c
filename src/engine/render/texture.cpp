#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/render/graphics_device.h"

namespace Engine {

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _size(pixels.Size()), _format(pixels.Format()), _options(options), _pixels(std::move(pixels)) {}

Texture::Texture(Vec2i size, TextureOptions options)
    : _size(glm::max(size, 0)), _format(PixelFormat::Rgba), _options(options) {}

Bitmap& Texture::Edit(const PixelRect& area) {
    if (!_options.editable || _pixels.Size() != _size) throw std::logic_error("The texture is not editable");
    _changed = _changed.Union(area.Intersection(_pixels.Area()));
    ++_version;
    return _pixels;
}

Bitmap Texture::ReadPixels() const {
    return _pixels.Size() == _size ? _pixels : GraphicsDevice::Current().Read(*this);
}

}  // namespace Engine
