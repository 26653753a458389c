// Shows a sprite in the world, around its object's pivot.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

// Draws one tinted sprite, with a size that follows from its pixels and its density. The setters
// only store values, which Draw and WorldBounds read afresh at each call.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, float pixelsPerUnit = 100)
        : _sprite(std::move(sprite)), _pixelsPerUnit(pixelsPerUnit) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    Rect WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    Rect LocalRect() const;

    Sprite _sprite;
    // Divides the sprite's size, so it must not be zero.
    float _pixelsPerUnit;
    Color _color = Color::White();
};

}  // namespace Engine
