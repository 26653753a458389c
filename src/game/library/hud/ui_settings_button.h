// Beside a button, opens the settings.
#pragma once

#include "game/catalogue/settings/button_listener_base.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {

class UISettingsButton final : public ButtonListenerBase {
public:
    static void OpenSettings() { ViewManager::Instance()->StackView(ViewData::Settings); }

private:
    void OnClick() override { OpenSettings(); }
};

}  // namespace Tindra
