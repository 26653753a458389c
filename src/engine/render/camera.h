// An upright orthographic view of the world, centred on its object.
#pragma once

#include <cstdint>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {

struct CameraSettings {
    // Half the height of what it sees, in world units.
    float orthographicSize = 5;
    Color background = Color::White();
    std::uint32_t layerMask = ~0U;
    // Any other camera draws only when it is asked to.
    bool isMain = true;
};

class Camera final : public Component {
public:
    explicit Camera(CameraSettings settings = {});

    // The one that draws the screen: the newest main camera that is active and enabled, if there is one.
    static Camera* Main();

    const CameraSettings& Settings() const { return _settings; }
    float OrthographicSize() const { return _settings.orthographicSize; }
    void SetOrthographicSize(float size) { _settings.orthographicSize = size; }
    void SetBackground(const Color& color) { _settings.background = color; }
    bool Sees(int layer) const { return (_settings.layerMask >> layer & 1U) != 0; }

    // These are for the screen. The viewport runs from (0, 0) at its bottom left to (1, 1).
    float Aspect() const;
    Rect VisibleRect() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 fraction) const { return VisibleRect().At(fraction); }

    // From the world to the pixels of a target of that size.
    Affine ViewFor(Vec2i targetSize) const;

    // Draws what it sees of the world now, in the target's aspect.
    void Render(const TexturePtr& target) const;

private:
    CameraSettings _settings;
};

}  // namespace Engine
