/*
 * Chooses one receiver when a drag begins, this view or the nearest handler above it, and keeps to
 * it until the drag ends, so neither sees half a drag.
 */
#include "frame/widgets/hierarchy_scroll_rect.h"

#include "engine/input/dispatch.h"

namespace Orvane {

using namespace Engine;

void HierarchyScrollRect::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides hear of the press.
    SendUpwards(GetObject().Parent(), &IPotentialDragHandler::OnPotentialDrag, event);
    DetailedScrollRect::OnPotentialDrag(event);
}

void HierarchyScrollRect::OnBeginDrag(const PointerEvent& event) {
    const Vec2 way = glm::abs(event.delta);
    // With horizontal scrolling off, a delta of (8, 3) goes to the parent; an exact diagonal stays
    // here.
    _routeToParent = (!Settings().horizontal && way.x > way.y) || (!Settings().vertical && way.x < way.y);
    if (_routeToParent) return SendUpwards(GetObject().Parent(), &IBeginDragHandler::OnBeginDrag, event);
    DetailedScrollRect::OnBeginDrag(event);
}

void HierarchyScrollRect::OnDrag(const PointerEvent& event) {
    if (_routeToParent) return SendUpwards(GetObject().Parent(), &IDragHandler::OnDrag, event);
    DetailedScrollRect::OnDrag(event);
}

void HierarchyScrollRect::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_routeToParent, false)) {
        return SendUpwards(GetObject().Parent(), &IEndDragHandler::OnEndDrag, event);
    }
    DetailedScrollRect::OnEndDrag(event);
}

}  // namespace Orvane
