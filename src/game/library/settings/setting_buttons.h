// The entries of the settings screen. Each sits beside its control.
#pragma once

#include <string>

#include "game/catalogue/settings/button_listener_base.h"
#include "game/library/settings/setting_section.h"
#include "game/shared/settings/toggle_listener_base.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tindra {

class ShadingSettingButton final : public ButtonListenerBase, public ISettingButton {
public:
    explicit ShadingSettingButton(Engine::Image& shadingImage) : _shadingImage(shadingImage) {}

    bool UpdateVisuals() override;

private:
    void OnCreate() override;
    void OnClick() override;

    Engine::Image& _shadingImage;
};

// Hidden, since the game has no dark theme.
class DarkModeSettingButton final : public ButtonListenerBase, public ISettingButton {
public:
    explicit DarkModeSettingButton(Engine::Text& text) : _text(text) {}

    bool UpdateVisuals() override;

private:
    void OnCreate() override;
    void OnClick() override;

    Engine::Text& _text;
};

// Opens a document in the player's language, unless its address is empty.
class LinkSettingButton : public ButtonListenerBase, public ISettingButton {
public:
    explicit LinkSettingButton(std::string url) : _url(std::move(url)) {}

    bool UpdateVisuals() final { return true; }

private:
    void OnClick() final;

    std::string _url;
};

class PrivacyPolicySettingsButton final : public LinkSettingButton {
public:
    using LinkSettingButton::LinkSettingButton;
};

class TermsOfUsageSettingsButton final : public LinkSettingButton {
public:
    using LinkSettingButton::LinkSettingButton;
};

class SupportButton final : public ButtonListenerBase, public ISettingButton {
public:
    bool UpdateVisuals() override { return true; }

private:
    void OnClick() override;
};

class AutoColorToggle final : public ToggleListenerBase {
public:
    AutoColorToggle();

private:
    void OnValueChanged(bool state) override;
};

}  // namespace Tindra
