/*
 * Keeps a picture's unpacked-on-demand masks behind one list ordered by fragment index. The
 * constructor matches each texture ID to its mask, and SpriteOf turns a mask into an atlas sprite
 * when first asked.
 */
#include "game/colouring/core/fragment_texture_cache.h"

#include <utility>

#include "engine/log/logger.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"FragmentTextureCache"};

}  // namespace

FragmentTextureCache::FragmentTextureCache(std::span<const int> textureIDs, std::map<int, FragmentMask> masks,
                                           const std::string& matchTypeID)
    : _masks(std::move(masks)) {
    // Limits the log to the first missing mask, however many the bundle lacks.
    bool wasReported = false;
    _entries.reserve(textureIDs.size());
    for (const int id : textureIDs) {
        const auto found = _masks.find(id);
        // The entry points into _masks, whose map nodes stay put as long as none is erased.
        _entries.push_back({.mask = found == _masks.end() ? nullptr : &found->second});
        if (!_entries.back().mask && !std::exchange(wasReported, true)) {
            cLog.Error("texture not found in bundle {0} {1}", matchTypeID, id);
        }
    }
}

const Sprite& FragmentTextureCache::SpriteOf(int fragmentIndex) {
    auto& [mask, sprite] = _entries.at(fragmentIndex);
    // Skips masks without bits, so those keep returning the empty sprite.
    if (mask && !sprite && !mask->bits.empty()) {
        Bitmap pixels(mask->size, PixelFormat::Alpha);
        for (int y = 0; y < mask->size.y; ++y) mask->Unpack({0, y}, pixels.Row(y));
        sprite = _atlas.Add(pixels);
    }
    return sprite;
}

}  // namespace Tindra
