// One page of the main screen, which the bar at the bottom switches to.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Tindra {

struct FeatureTabSettings {
    std::string associatedTabKey;
    // For analytics. Without one the tab's showing is not reported.
    std::string subTabDefaultKey{};
    // Switched on and off whenever the tab opens.
    std::vector<Engine::Handle<Engine::Object>> objectsToShow{};
    std::vector<Engine::Handle<Engine::Object>> objectsToHide{};
};

// Every tab is active, out of sight, for the scene's first frames: its components start before it is opened.
class UIFeatureTab : public Engine::Component {
public:
    explicit UIFeatureTab(FeatureTabSettings settings) : _settings(std::move(settings)) {}

    const std::string& TabKey() const { return _settings.associatedTabKey; }
    virtual std::string SubTabId() const { return _settings.subTabDefaultKey; }

    // For the tab bar.
    void Open();
    void LogScreenShow() const;
    virtual void LogVisibleItems() {}

    // Each time the tab has become the active one.
    Engine::Event<> OnFeatureTabActivate;

protected:
    virtual void OnTabOpen() {}

private:
    FeatureTabSettings _settings;
};

}  // namespace Tindra
