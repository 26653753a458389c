/*
 * Turns an image's stored style into what it adds to the draw list. Paint works on a copy of the
 * stored shape: it fills in the rectangle and colour, fits the sprite and applies the ring. The
 * shadow is derived from that result and added first, so that it lies beneath.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

void FitSprite(Shape& shape, ImageFit fit) {
    const Vec2 natural = glm::abs(shape.sprite.Size());
    if (fit == ImageFit::Stretch || natural.x == 0 || natural.y == 0) return;

    // A sprite of 100 by 50 in a rectangle of 200 by 200 has ratios of 2 and 4. Contain takes the
    // smaller and cuts the rectangle to 200 by 100; Cover keeps the rectangle and shows half the
    // sprite's width, 2 / 4, at full height.
    const Vec2 ratio = shape.rect.Size() / natural;
    if (fit == ImageFit::Contain) {
        shape.rect = Rect::FromCenter(shape.rect.Center(), natural * std::min(ratio.x, ratio.y));
    } else {
        Rect& uv = shape.sprite.uv;
        uv = Rect::FromCenter(uv.Center(), uv.Size() * ratio / std::max(ratio.x, ratio.y));
    }
}

Shape ShadowOf(const Shape& shape, const Shadow& shadow) {
    return {.rect = {shape.rect.min + shadow.offset, shape.rect.max + shadow.offset},
            .corners = shape.corners,
            .color = shadow.color.WithAlpha(shadow.color.a * shape.color.a),
            .blur = shadow.blur};
}

}  // namespace

Image::Image(const ImageStyle& style)
    : Graphic(style.color, true),
      _shape{.corners = style.corners,
             .gradient = style.gradient,
             .sprite = style.sprite,
             .blur = style.blur,
             .fill = style.fill},
      _shadow(style.shadow),
      _fit(style.fit),
      _ringWidth(style.ringWidth) {
    SetBorder(style.border);
}

void Image::SetBorder(const Border& border) {
    _shape.borderWidth = border.width;
    _shape.borderColor = border.color;
}

void Image::Paint(DrawList& list, const Affine& toWindow, const Rect& rect) {
    if (rect.IsEmpty() || (GetColor().a <= 0 && _shape.borderWidth <= 0)) return;

    Shape shape = _shape;
    shape.rect = rect;
    shape.color = GetColor();
    // Only the copy is faded, so the stored gradient does not grow fainter with each paint.
    if (shape.gradient) shape.gradient->to.a *= shape.color.a;
    FitSprite(shape, _fit);
    if (_ringWidth > 0) {
        shape.borderWidth = _ringWidth;
        // The image's colour moves to the rim and leaves the inside clear, and the ring replaces
        // any border that was set.
        shape.borderColor = std::exchange(shape.color, Color::Clear());
    }

    if (_shadow.color.a > 0) list.AddShape(toWindow, ShadowOf(shape, _shadow));
    if (_material) {
        list.AddMaterial(toWindow, shape.rect, shape.sprite, shape.color, *_material);
    } else {
        list.AddShape(toWindow, shape);
    }
}

}  // namespace Engine
