// The overlay as a grid of textures, so that a stroke touches only those under its mask.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "game/colouring/core/fragment_data.h"

namespace Engine {
class Object;
}

namespace Tindra {

class ForegroundChunk;
class FragmentTextureCache;

struct ForegroundSettings {
    Engine::Vec2i size{0};  // Of the picture.
    Engine::Vec2i splitCount{1};
    // On each side of every chunk. Neighbours overlap, so no seam can open between them.
    Engine::Vec2i padding{0};

    // Column by column, in pixels from the picture's lower-left corner.
    std::vector<Engine::PixelRect> ChunkAreas() const;
};

// A subclass does the pixel work.
class ChunkedForeground {
public:
    virtual ~ChunkedForeground() = default;

    // Lays fresh white chunks.
    void ResetImage();
    // Gives the colour to the pixels of the fragment's mask, if it has one.
    void KnockOut(const FragmentData& fragment, const Engine::Color& color);

protected:
    // The part of a mask that falls on one chunk.
    struct Stamp {
        int fragmentIndex;
        Engine::Vec2i source;
        Engine::PixelRect target;
        Engine::Color color;
    };

    ChunkedForeground(const ForegroundSettings& settings, Engine::Object& root, FragmentTextureCache& masks)
        : _masks(masks), _settings(settings), _root(root) {}

    virtual Engine::TexturePtr GenerateTexture(Engine::Vec2i size) = 0;
    virtual void UpdateChunk(const Engine::TexturePtr& chunk, const Stamp& stamp) = 0;

    FragmentTextureCache& _masks;

private:
    ForegroundSettings _settings;
    Engine::Object& _root;
    std::vector<ForegroundChunk*> _chunks;
};

}  // namespace Tindra
