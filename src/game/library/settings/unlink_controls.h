// The settings' ways to part the account from an outside one.
#pragma once

#include "game/catalogue/settings/button_listener_base.h"
#include "game/library/linking/ui_view_services_base.h"
#include "game/library/settings/setting_section.h"
#include "online/social/social_type.h"

namespace Engine {
class CanvasGroup;
}

namespace Tindra {

// The entry that leads to the unlink view. It stays hidden: the buttons below do the same in place.
class UnlinkSettingButton final : public UIViewServicesBase, public ISettingButton {
public:
    bool HasAnyLinks() const { return IsFacebookConnected() || IsGooglePlayConnected(); }
    bool UpdateVisuals() override;

private:
    void OnCreate() override;
};

// Its object shows only while there is something to unlink.
class UnlinkSettingsController final : public UIViewServicesBase {
public:
    // Whenever the settings open, and after an unlink.
    void CheckState();

    Engine::Event<> OnMetaSettingsOpened;
};

class UnlinkAccountButton final : public ButtonListenerBase {
public:
    UnlinkAccountButton(Orvane::MonoSocialTypeEnum socialTypeToUnlink,
                        UnlinkSettingsController& unlinkSettings, Engine::CanvasGroup& canvasGroup)
        : _socialTypeToUnlink(socialTypeToUnlink),
          _unlinkSettings(unlinkSettings),
          _canvasGroup(canvasGroup) {}

private:
    void OnCreate() override;
    void OnClick() override;
    bool IsLinked() const;

    Orvane::MonoSocialTypeEnum _socialTypeToUnlink;
    UnlinkSettingsController& _unlinkSettings;
    Engine::CanvasGroup& _canvasGroup;
};

}  // namespace Tindra
