// An image of a whole texture, or a part of one, that arrives at run time: a preview, a cover, an avatar.
#pragma once

#include "engine/ui/image.h"

namespace Engine {

// Without a texture it shows its plain colour.
class RawImage final : public Image {
public:
    using Image::Image;

    const TexturePtr& GetTexture() const { return GetSprite().texture; }
    void SetTexture(TexturePtr texture) { SetSprite({std::move(texture), UvRect()}); }

    const Rect& UvRect() const { return GetSprite().uv; }
};

}  // namespace Engine
