// What the dark-mode sheet and the clear-cache sheet hold.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Engine {
class ToggleGroup;
}

namespace Tindra {

// The choice is only stored.
class DarkModeSetting final : public Engine::Component {
public:
    static constexpr std::array cOptionKeys{"option_1", "option_2", "option_3"};

    // Always the index of an option.
    static int StoredOption();
    static const Engine::Event<int>& Changed();

    // The group has a toggle for each option.
    explicit DarkModeSetting(Engine::ToggleGroup& toggleGroup) : _toggleGroup(toggleGroup) {}

    void OnToggle();

private:
    void OnCreate() override;
    void OnEnable() override { Start(ShowStoredOptionAsync()); }
    Engine::Task<> ShowStoredOptionAsync();

    Engine::ToggleGroup& _toggleGroup;
};

// No entry opens its sheet, and the game clears neither.
class CacheClearSetting final : public Engine::Component {
public:
    void ClearMatchesProgress() {}
    void ClearDownloadedBundles() {}
};

}  // namespace Tindra
