// The base of a component that reacts to the button on its own object. Add the button first.
#pragma once

#include "engine/ui/button.h"

namespace Tindra {

// A subclass that overrides one of the hooks calls it.
class ButtonListenerBase : public Engine::Component {
public:
    void ActivateUiButton(bool isActive) { _uiButton->SetInteractable(isActive); }

protected:
    virtual void OnClick() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _clicked.Reset(); }

private:
    Engine::Handle<Engine::Button> _uiButton;
    Engine::Subscription _clicked;
};

}  // namespace Tindra
