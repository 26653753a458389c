/*
 * Packs small bitmaps into shared texture pages, so that many sprites can use one texture. Add
 * tries the pages in order, and Reserve finds a place on one of a page's shelves, which fill from
 * left to right and stack upwards.
 */
#include "engine/render/texture_atlas.h"

#include <utility>

namespace Engine {
namespace {

// Keeps linear filtering at a sprite's edge from picking up its neighbour.
constexpr int cMargin = 1;

}  // namespace

TextureAtlas::TextureAtlas(PixelFormat format, int pageSide) : _format(format), _pageSide(pageSide) {}

Sprite TextureAtlas::Add(const Bitmap& bitmap) {
    const Vec2i room = bitmap.Size() + 2 * cMargin;
    // Also ensures that the loop below ends: whatever gets past this fits on an empty page.
    if (room.x > _pageSide || room.y > _pageSide) return {MakeTexture(bitmap.Converted(_format))};

    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) {
            _pages.push_back({std::make_shared<Texture>(Vec2i(_pageSide), TextureOptions{}, _format), {}});
        }
        Page& page = _pages[index];
        if (const auto corner = Reserve(page, room)) {
            const PixelRect area{*corner + cMargin, bitmap.Size()};
            page.texture->Write(area.position, bitmap);
            return Sprite::Region(page.texture, area);
        }
    }
}

std::optional<Vec2i> TextureAtlas::Reserve(Page& page, Vec2i size) const {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= size.y && shelf.used + size.x <= _pageSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().bottom + page.shelves.back().height;
    // For a height of 20, a shelf taller than 30 is too wasteful, but it still serves when no new
    // shelf fits.
    const bool wastesRoom = !best || best->height > size.y * 3 / 2;
    if (wastesRoom && top + size.y <= _pageSide) best = &page.shelves.emplace_back(Shelf{top, size.y, 0});
    if (!best) return {};
    return Vec2i(std::exchange(best->used, best->used + size.x), best->bottom);
}

}  // namespace Engine
