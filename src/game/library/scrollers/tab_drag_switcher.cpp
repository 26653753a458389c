/*
 * Measures a drag in the component's own space, from the press to the release, and asks the
 * controller for the neighbouring tab once the distance passes the threshold.
 */
#include "game/library/scrollers/tab_drag_switcher.h"

#include "game/library/scrollers/scroll_controller.h"

namespace Tindra {

using namespace Engine;

void TabDragSwitcher::OnBeginDrag(const PointerEvent& event) {
    _dragStart = GetTransform().InverseTransformPoint(event.pressPosition).x;
}

void TabDragSwitcher::OnEndDrag(const PointerEvent& event) {
    // Taking the start also empties it, so an end without a begin of its own does nothing.
    const std::optional<float> start = std::exchange(_dragStart, std::nullopt);
    if (!start || event.cancelled || !_controller.CurrentTabReady()) return;
    const float distance = GetTransform().InverseTransformPoint(event.position).x - *start;
    int next = _controller.CurrentTabIndex();
    // With a threshold of 40, a drag of +50 on tab 2 asks for tab 1; on tab 0 it asks for tab 0
    // again.
    if (distance > _threshold && next > 0) --next;
    if (distance < -_threshold) ++next;
    _controller.ChangeCategoryWithDrag(next);
}

}  // namespace Tindra
