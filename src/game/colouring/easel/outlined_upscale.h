// Lays the finished picture and its line art over the same rectangle of the world, one unit a pixel.
#pragma once

#include "data/bundle/picture_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {
class MeshRenderer;
class RawImage;
}  // namespace Engine

namespace Tindra {

class OutlinedUpscale final : public Engine::Component {
public:
    struct Refs {
        Engine::MeshRenderer& outline;
        Engine::Handle<Engine::RawImage> upscaleImage;
        Engine::Transform& upscaleRect;
        Engine::Transform& whiteOverlay;
    };

    explicit OutlinedUpscale(Refs refs) : _refs(std::move(refs)) {}

    // There is no texture in fill mode.
    void SetupOrigin(OutlineMesh sourceMesh, Engine::TexturePtr sourceUpscale, Engine::Vec2i requiredSize);

private:
    Refs _refs;
};

}  // namespace Tindra
