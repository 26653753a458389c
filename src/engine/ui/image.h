// A rounded rectangle in a colour, a gradient or a sprite, with a border, a shadow and a partial fill.
#pragma once

#include <memory>

#include "engine/render/shape.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shadow.h"

namespace Engine {

class Material;

// How a sprite takes a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover };

struct Border {
    float width = 0;
    Color color = Color::Clear();
};

struct ImageStyle {
    Color color = Color::White();
    std::optional<Gradient> gradient;
    Corners corners;
    Border border;
    Shadow shadow;
    Sprite sprite;
    ImageFit fit = ImageFit::Stretch;
    Fill fill;
    // Above zero, only a rim of this width is painted, in the image's colour.
    float ringWidth = 0;
    // The edge fades over this distance on either side.
    float blur = 0;
};

class Image : public Graphic {
public:
    explicit Image(const ImageStyle& style = {});

    const Sprite& GetSprite() const { return _shape.sprite; }
    void SetSprite(Sprite sprite) { _shape.sprite = std::move(sprite); }

    // The far end of a gradient and the shadow fade with the colour's alpha; the border does not.
    void SetGradient(std::optional<Gradient> gradient) { _shape.gradient = gradient; }
    void SetShadow(const Shadow& shadow) { _shadow = shadow; }
    void SetBorder(const Border& border);
    void SetCorners(const Corners& corners) { _shape.corners = corners; }

    float FillAmount() const { return _shape.fill.amount; }
    void SetFillAmount(float amount) { _shape.fill.amount = Clamp01(amount); }

    // A material paints the whole rectangle, in place of the shape.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Paint(DrawList& list, const Affine& toWindow, const Rect& rect) override;

private:
    Shape _shape;
    Shadow _shadow;
    ImageFit _fit;
    float _ringWidth;
    std::shared_ptr<Material> _material;
};

}  // namespace Engine
