// A scroll view that hands a drag along the axis it cannot scroll to the view around it.
#pragma once

#include "frame/widgets/detailed_scroll_rect.h"

namespace Orvane {

class HierarchyScrollRect : public DetailedScrollRect {
public:
    using DetailedScrollRect::DetailedScrollRect;

    void OnPotentialDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    bool _routeToParent = false;
};

}  // namespace Orvane
