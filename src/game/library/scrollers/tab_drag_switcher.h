// Turns a sideways swipe over a pager into a request for the next page or the previous one.
#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Tindra {

class ScrollController;

// Add it above the page's scroll area, which hands it the sideways drags.
class TabDragSwitcher final : public Engine::Component,
                              public Engine::IBeginDragHandler,
                              public Engine::IEndDragHandler {
public:
    // In canvas units.
    explicit TabDragSwitcher(ScrollController& controller, float threshold = 40)
        : _controller(controller), _threshold(threshold) {}

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    ScrollController& _controller;
    float _threshold;
    std::optional<float> _dragStart;
};

}  // namespace Tindra
