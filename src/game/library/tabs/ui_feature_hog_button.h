// The hidden-pet mode's button in the tab bar, which is marked while the day's task is open.
#pragma once

#include "game/library/tabs/ui_feature_toggle_button.h"

namespace Tindra {

class UIFeatureHogButton final : public UIFeatureToggleButton {
public:
    UIFeatureHogButton(Refs refs, Engine::Object& notificationImage)
        : UIFeatureToggleButton(std::move(refs)), _notificationImage(notificationImage) {}

private:
    void OnStart() override;

    Engine::Object& _notificationImage;
};

}  // namespace Tindra
