// The settings screen, which brings its sections up to date whenever it is shown.
#pragma once

#include <vector>

#include "game/library/linking/ui_view_services_base.h"

namespace Tindra {

class SettingSection;

// Beside the `ScreenBase` of the view `ViewData::Settings`.
class UIViewSettings final : public UIViewServicesBase {
public:
    explicit UIViewSettings(std::vector<SettingSection*> sections) : _sections(std::move(sections)) {}

    void UpdateSections() const;

private:
    void OnEnable() override { UpdateSections(); }

    std::vector<SettingSection*> _sections;
};

Engine::Object& BuildSettingsView(Engine::Object& parent);

}  // namespace Tindra
