// One tile of the white overlay.
#pragma once

#include "engine/scene/pool.h"
#include "engine/ui/raw_image.h"

namespace Tindra {

class ForegroundChunk final : public Engine::Component, public Engine::IPooled {
public:
    explicit ForegroundChunk(Engine::RawImage& image) : _image(image) {}

    // In pixels from the picture's lower-left corner.
    const Engine::PixelRect& Area() const { return _area; }
    const Engine::TexturePtr& GetTexture() const { return _image.GetTexture(); }

    // Only what lies within the picture is drawn, or the padding would show as a white rim around it.
    void Show(Engine::TexturePtr texture, const Engine::PixelRect& area, Engine::Vec2i pictureSize);

    void OnDespawned() override { _image.SetTexture(nullptr); }

private:
    Engine::RawImage& _image;
    Engine::PixelRect _area;
};

}  // namespace Tindra
