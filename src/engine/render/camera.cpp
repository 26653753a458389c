/*
 * Converts between the world, a target's pixels and the viewport, and passes drawing to the
 * renderer. World to pixels goes through ViewFor, but the way back goes through VisibleRect, so
 * the two must agree on the scale.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace Engine {

Camera::Camera(CameraSettings settings) : _settings(settings) {
    if (settings.isMain) Renderer::Current().Enlist(*this);
}

Camera* Camera::Main() {
    return Renderer::Current().MainCamera();
}

float Camera::Aspect() const {
    return Screen::Current().Aspect();
}

Rect Camera::VisibleRect() const {
    // The size is half the height: 5 at an aspect of 1.6 shows 16 by 10 units.
    return Rect::FromCenter(GetTransform().Position(), Vec2(Aspect(), 1) * (2 * OrthographicSize()));
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return ViewFor(Screen::Current().Size())(world);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ViewportToWorld(pixel / Vec2(Screen::Current().Size()));
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return WorldToScreen(world) / Vec2(Screen::Current().Size());
}

Affine Camera::ViewFor(Vec2i targetSize) const {
    const Vec2 center = Vec2(targetSize) / 2.0f;
    // A target 1080 high with a size of 5 gets 540 / 5 = 108 pixels to the unit. A size of zero or
    // less draws everything into the centre instead of dividing by it.
    const float scale = OrthographicSize() > 0 ? center.y / OrthographicSize() : 0;
    return {{scale, 0}, {0, scale}, center - GetTransform().Position() * scale};
}

void Camera::Render(const TexturePtr& target) const {
    Renderer::Current().Render(*this, target);
}

}  // namespace Engine
