/*
 * Draws the sprite as a plain shape placed by the object's transform, sized from its pixels.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace Engine {

Rect SpriteRenderer::WorldBounds() const {
    return GetTransform().ToWorld().Bounds(LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    list.AddShape(GetTransform().ToWorld(), {.rect = LocalRect(), .color = _color, .sprite = _sprite});
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 size = _sprite.Size() / _pixelsPerUnit;
    const Vec2 pivot = GetTransform().Pivot();
    // 200 by 100 pixels at 100 per unit with pivot (0.5, 0) span (-1, 0) to (1, 1).
    return {-size * pivot, size * (1.0f - pivot)};
}

}  // namespace Engine
