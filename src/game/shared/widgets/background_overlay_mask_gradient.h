// Paints an overlay with the part of a background's gradient that lies behind it, so that the two blend.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace Tindra {

// Add it beside the overlay's image.
class UIBackgroundOverlayMaskGradient final : public Engine::Component {
public:
    struct Refs {
        Engine::Image& backgroundImage;
        Engine::Color backgroundColor1 = Engine::Color::White();  // at the top
        Engine::Color backgroundColor2 = Engine::Color::Black();
    };

    explicit UIBackgroundOverlayMaskGradient(const Refs& refs) : _refs(refs) {}

    // After either of the two has moved.
    void UpdateGradient();

private:
    void OnStart() override;

    Refs _refs;
    std::shared_ptr<Engine::Material> _overlayMaterial;
};

}  // namespace Tindra
