// A control that reports being pressed, and being let go wherever the pointer is by then.
#pragma once

#include "engine/ui/selectable.h"

namespace Orvane {

class UIButtonAnimation : public Engine::Component {
public:
    virtual void PlayPressAnimation() = 0;
    virtual void PlayReleaseAnimation() = 0;
};

// `PrimaryButton<UIButton>(...)`. Without an animation of its own it shrinks like any control.
class UIButton : public Engine::Selectable {
public:
    void SetAnimation(UIButtonAnimation& animation);

    Engine::Event<> OnPressed;
    // Not when a drag has taken the press over.
    Engine::Event<> OnClick;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    Engine::Handle<UIButtonAnimation> _buttonAnimation;
};

}  // namespace Orvane
