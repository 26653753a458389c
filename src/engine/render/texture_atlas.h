// Packs many small bitmaps into a few textures, so that they are drawn in one batch.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

class TextureAtlas final {
public:
    explicit TextureAtlas(PixelFormat format, int pageSide = 2048);

    // Each bitmap gets a transparent margin. One too large for a page gets a texture of its own.
    Sprite Add(const Bitmap& bitmap);

    std::size_t PageCount() const { return _pages.size(); }

    // Starts afresh. Sprites that were handed out stay valid.
    void Clear() { _pages.clear(); }

private:
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
    };

    std::optional<Vec2i> Reserve(Page& page, Vec2i size) const;

    PixelFormat _format;
    int _pageSide;
    std::vector<Page> _pages;
};

}  // namespace Engine
