// A control that reports taps.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
