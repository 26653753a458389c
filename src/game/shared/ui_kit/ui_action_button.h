// A button whose content sinks a little while it is pressed.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tindra {

class UIActionButton final : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IPointerClickHandler {
public:
    static constexpr float Shift = 1;

    // The content rests at the anchored position (0, 0).
    explicit UIActionButton(Engine::Transform& content) : _content(content) {}

    Engine::Event<> OnClickEvent;

    void OnPointerDown(const Engine::PointerEvent&) override {
        _content.SetAnchoredPosition(_content.AnchoredPosition() - Engine::Vec2(0, Shift));
    }
    void OnPointerUp(const Engine::PointerEvent&) override { _content.SetAnchoredPosition({0, 0}); }
    void OnPointerClick(const Engine::PointerEvent&) override { OnClickEvent.Raise(); }

private:
    Engine::Transform& _content;
};

}  // namespace Tindra
