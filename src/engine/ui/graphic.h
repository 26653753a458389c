// Something that a canvas paints in its object's rectangle.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether it stops the pointer, however transparent it is. Images do at first; texts and icons do not.
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    virtual void Paint(DrawList& list, const Affine& toWindow, const Rect& rect) = 0;
    // The point is in the object's own units.
    virtual bool IsHit(Vec2 point, const Rect& rect) { return _raycastTarget && rect.Contains(point); }

protected:
    Graphic(const Color& color, bool raycastTarget) : _color(color), _raycastTarget(raycastTarget) {}

private:
    Color _color;
    bool _raycastTarget;
};

}  // namespace Engine
