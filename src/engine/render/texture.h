// An image that can be drawn. It reaches the graphics card only when a frame first shows it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"

namespace Engine {

enum class TextureFilter : std::uint8_t { Point, Linear, Mipmapped };

struct TextureOptions {
    TextureFilter filter = TextureFilter::Linear;
    bool repeats = false;
    // Keeps the pixels in main memory for `Edit`; other textures give theirs up once they are uploaded.
    bool editable = false;
};

class Texture final {
public:
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    // A transparent texture for a camera, a compute program or `Write` to fill.
    explicit Texture(Vec2i size, TextureOptions options = {}, PixelFormat format = PixelFormat::Rgba);

    Vec2i Size() const { return _size; }
    PixelFormat Format() const { return _format; }
    const TextureOptions& Options() const { return _options; }

    // Editable textures only. The caller changes pixels inside `area`, and only that block is uploaded.
    Bitmap& Edit(const PixelRect& area);
    // Puts pixels in place, converted to the texture's format, and clipped to it. Unless the texture keeps
    // its pixels, the block is held only until it is uploaded, so that no copy of the whole stays in main
    // memory.
    void Write(Vec2i position, const Bitmap& block);

    // A copy of the pixels, read back from the graphics card if only it has them.
    Bitmap ReadPixels() const;

    // Rises with every change.
    std::uint64_t Version() const { return _version; }

private:
    friend class TextureStore;

    Vec2i _size;
    PixelFormat _format;
    TextureOptions _options;
    Bitmap _pixels;
    PixelRect _changed;
    // Blocks written since the last upload, oldest first, where `_pixels` are gone.
    std::vector<std::pair<Vec2i, Bitmap>> _written;
    std::uint64_t _version = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap pixels, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(pixels), options);
}

}  // namespace Engine
