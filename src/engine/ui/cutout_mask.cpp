/*
 * Paints an overlay with a hole where the target lies, and lets the pointer through at that hole.
 * Both read the target's transform afresh on each call, so the hole follows a target that moves.
 */
#include "engine/ui/cutout_mask.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace Engine {

void CutoutMask::Paint(DrawList& list, const Affine& toWindow, const Rect& rect) {
    if (!_target) {
        list.AddShape(toWindow, {.rect = rect, .color = GetColor()});
        return;
    }
    const Transform& hole = _target->GetTransform();
    list.PushClip(toWindow, rect);
    list.AddCutout(hole.ToWorld(), {.rect = hole.LocalRect(), .corners = _cornerRadius, .color = GetColor()});
    list.PopClip();
}

bool CutoutMask::IsHit(Vec2 point, const Rect& rect) {
    if (!Graphic::IsHit(point, rect)) return false;
    if (!_target) return true;
    const Transform& hole = _target->GetTransform();
    // The point goes from the overlay's units to the world and on into the target's, so a scaled
    // or turned target is still tested against its own rectangle.
    return !hole.LocalRect().Contains(hole.InverseTransformPoint(GetTransform().TransformPoint(point)));
}

}  // namespace Engine
