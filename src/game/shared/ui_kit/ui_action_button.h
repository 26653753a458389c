// A button whose content sinks a little while it is pressed.
#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/button.h"

namespace Tindra {

class UIActionButton final : public Engine::Button {
public:
    static constexpr float Shift = 1;

    // The content rests at the anchored position (0, 0).
    explicit UIActionButton(Engine::Transform& content) : _content(content) {}

    const Engine::Event<>& OnClickEvent() const { return OnClick; }

    void OnPointerDown(const Engine::PointerEvent& event) override {
        Button::OnPointerDown(event);
        _content.SetAnchoredPosition({0, -Shift});
    }

    void OnPointerUp(const Engine::PointerEvent& event) override {
        Button::OnPointerUp(event);
        _content.SetAnchoredPosition({0, 0});
    }

private:
    Engine::Transform& _content;
};

}  // namespace Tindra
