// Switches the main screen between its tabs, and reports which one is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shared/main_screen/main_screen_parts.h"

namespace Tindra {

class UIFeatureTab;
class UIFeatureToggleButton;

// Bound in the locator while the main scene is open.
class IUIFeatureTabController {
public:
    virtual ~IUIFeatureTabController() = default;
    virtual void SetActiveTabStateInstantly(bool state) = 0;
};

// Its scene needs a view manager.
class UIFeatureTabController final : public Engine::Component, public IUIFeatureTabController {
public:
    // All live as long as the scene.
    struct Refs {
        std::vector<UIFeatureTab*> tabs;
        std::vector<UIFeatureToggleButton*> buttons;
    };

    explicit UIFeatureTabController(Refs refs) : _refs(std::move(refs)) {}

    // Empty until the first switch.
    const std::string& ActiveTab() const { return _activeTab; }

    // The active tab is only opened again if a screen over it was closed.
    void SetActiveTab(std::string tabKey, bool logScreenShow, bool closeAllViews);
    // As a click on the bar.
    void SetActiveTab(const std::string& tabKey);
    void SetActiveFirstTab();
    void SetPreviousTab() { SetActiveTab(_previousTab, true, true); }
    void SetActiveTabStateInstantly(bool state) override;

    void LogScreenShow() const;
    void LogLevelVisibleForCurrentTab() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    UIFeatureTab* FindTab(const std::string& key) const;
    void ParkPreviousTab() const;

    Refs _refs;
    std::string _activeTab;
    std::string _previousTab = FeatureTabKeys::cGallery;
    bool _featureTabClickedSentToAnalytics = false;
};

}  // namespace Tindra
