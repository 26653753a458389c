// Shows or hides those of the colouring scene's controls that the configuration can switch off.
#pragma once

#include "data/configs/game_configs_accessor.h"
#include "engine/scene/object.h"

namespace Tindra {

class UICoreHUDController final : public Engine::Component {
public:
    UICoreHUDController(Engine::Object& settingsButton, Engine::Object& wandsCounter)
        : _settingsButton(settingsButton), _wandsCounter(wandsCounter) {}

    void Init() const {
        _settingsButton.SetActive(FeatureEnabled("core_settings_enabled"));
        _wandsCounter.SetActive(FeatureEnabled("cons_wand_enabled"));
    }

private:
    static bool FeatureEnabled(const std::string& key) {
        return Orvane::GameConfigsAccessor::GetIntConstant(key, 1) == 1;
    }

    Engine::Object& _settingsButton;
    Engine::Object& _wandsCounter;
};

}  // namespace Tindra
