/*
 * Finds the button once on creation and listens to it only while the component is enabled, so
 * ActivateUiButton must wait for OnCreate.
 */
#include "game/catalogue/settings/button_listener_base.h"

#include "engine/scene/object.h"

namespace Tindra {

void ButtonListenerBase::OnCreate() {
    _uiButton = GetObject().Get<Engine::Button>();
}

void ButtonListenerBase::OnEnable() {
    _clicked = _uiButton->OnClick.Subscribe([this] { OnClick(); });
}

}  // namespace Tindra
