// The graphics card's copies of the textures, made on first use and freed after the textures are gone.
#pragma once

#include <unordered_map>

#include "engine/render/gl_object.h"
#include "engine/render/texture.h"

namespace Engine {

class TextureStore final {
public:
    TextureStore();

    // Uploads whatever has changed. Without a texture the unit reads as white.
    void Bind(int unit, const TexturePtr& texture);

    // Makes the texture what is drawn into, and returns its name. Its pixels now live on the card alone.
    unsigned BeginWriting(const TexturePtr& texture);

    // A texture that the card has never seen is transparent.
    Bitmap Read(const Texture& texture);

    void ReleaseUnused();

    std::size_t UploadedBytes() const { return _uploadedBytes; }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GlObject object;
        bool hasMipmaps = false;
    };

    // Leaves the texture bound to the active unit.
    Entry& Update(const TexturePtr& texture);
    // With mipmaps, the area is the whole texture.
    void Upload(const Bitmap& pixels, const PixelRect& area, Vec2i destination, bool withMipmaps);
    void UploadLevel(int level, Vec2i position, const Bitmap& block);
    void AttachToFramebuffer(const Entry& entry);

    std::unordered_map<const Texture*, Entry> _entries;
    GlObject _framebuffer;
    TexturePtr _white;
    std::size_t _uploadedBytes = 0;
};

}  // namespace Engine
