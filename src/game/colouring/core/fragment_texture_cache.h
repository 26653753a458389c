// The masks of a picture's fragments, by fragment index: packed for the processor, as sprites to draw.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/bundle/picture_bundle.h"
#include "engine/render/texture_atlas.h"

namespace Tindra {

class FragmentTextureCache final {
public:
    FragmentTextureCache(std::span<const int> textureIDs, std::map<int, FragmentMask> masks,
                         const std::string& matchTypeID);

    // Null for a fragment whose mask the bundle lacks.
    const FragmentMask* operator[](int fragmentIndex) const { return _entries.at(fragmentIndex).mask; }
    // Packed at the first call, so that opening a picture pays for one colour only. Empty without a mask.
    const Engine::Sprite& SpriteOf(int fragmentIndex);

private:
    struct Entry {
        const FragmentMask* mask = nullptr;
        Engine::Sprite sprite;
    };

    std::map<int, FragmentMask> _masks;
    std::vector<Entry> _entries;
    Engine::TextureAtlas _atlas{Engine::PixelFormat::Alpha};
};

}  // namespace Tindra
