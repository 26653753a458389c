// An overlay with a rounded hole over another object. The pointer passes through the hole only.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace Engine {

class CutoutMask final : public Graphic {
public:
    explicit CutoutMask(const Color& overlay, float cornerRadius = 0)
        : Graphic(overlay, true), _cornerRadius(cornerRadius) {}

    // The hole follows the target's rectangle. Without a target the overlay is whole.
    void SetFitTarget(Handle<Object> target) { _target = std::move(target); }

    void Paint(DrawList& list, const Affine& toWindow, const Rect& rect) override;
    bool IsHit(Vec2 point, const Rect& rect) override;

private:
    float _cornerRadius;
    Handle<Object> _target;
};

}  // namespace Engine
