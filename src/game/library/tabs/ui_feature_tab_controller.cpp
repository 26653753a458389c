/*
 * Keeps one tab active at a time and brings the tabs, the buttons and the analytics in line with
 * it. Clicks, the first tab and the previous tab all end in the three-argument SetActiveTab, which
 * stores the keys before anything else reads them. The helpers then find their tab through those
 * keys, and do nothing if no tab has the key.
 */
#include "game/library/tabs/ui_feature_tab_controller.h"

#include <algorithm>

#include "engine/log/logger.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"
#include "game/library/tabs/ui_feature_toggle_button.h"
#include "game/shared/main_screen/ui_feature_tab.h"
#include "game/shared/views/view_manager.h"
#include "ui/canvas/ui_tindra_canvas_controller.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIFeatureTabController"};

}  // namespace

void UIFeatureTabController::SetActiveTab(std::string tabKey, bool logScreenShow, bool closeAllViews) {
    const bool hasClosedViews = closeAllViews && ViewManager::Instance()->CloseAllStackedViews();
    // Asking for the tab already shown stops here, unless views were closed over it; then it is
    // opened and logged afresh.
    if (!hasClosedViews && tabKey == _activeTab) return;
    cLog.Debug("UIFeatureTabController => set active tab {0}", tabKey);
    // Reopening tab A from A leaves both keys at A, which is why ParkPreviousTab compares them.
    _previousTab = std::exchange(_activeTab, std::move(tabKey));
    if (logScreenShow) LogScreenShow();

    // Those that go are hidden first: they may share pictures with the one that comes.
    UIFeatureTab* opened = FindTab(_activeTab);
    // A key that no tab has hides them all, and is still kept as the active one.
    for (UIFeatureTab* tab : _refs.tabs) {
        if (tab != opened) tab->GetObject().SetActive(false);
    }
    ParkPreviousTab();
    if (opened) opened->Open();
    LogLevelVisibleForCurrentTab();
    for (UIFeatureToggleButton* button : _refs.buttons)
        button->SetSelectedState(button->TabKey() == _activeTab);
}

void UIFeatureTabController::SetActiveTab(const std::string& tabKey) {
    SetActiveTab(tabKey, true, true);
    AnalyticsManager::LeaveBreadcrumb("click_feature_tab");
    // Reported for the first click only, as the flag stays set for the life of this controller.
    if (!std::exchange(_featureTabClickedSentToAnalytics, true)) {
        OrvaneAnalytics::UserActivity(tabKey, BAUserActivityAction::action_feature_tab_click);
    }
}

void UIFeatureTabController::SetActiveFirstTab() {
    SetActiveTab(_refs.tabs.at(0)->TabKey(), true, true);
}

void UIFeatureTabController::SetActiveTabStateInstantly(bool state) {
    // Only the object is switched: the keys, buttons and logs stay as they are, so the same tab
    // can come back.
    if (UIFeatureTab* tab = FindTab(_activeTab)) tab->GetObject().SetActive(state);
}

void UIFeatureTabController::LogScreenShow() const {
    if (const UIFeatureTab* tab = FindTab(_activeTab)) tab->LogScreenShow();
}

void UIFeatureTabController::LogLevelVisibleForCurrentTab() const {
    if (UIFeatureTab* tab = FindTab(_activeTab)) tab->LogVisibleItems();
}

void UIFeatureTabController::OnCreate() {
    DI::Bind<IUIFeatureTabController>(*this);
    for (const UIFeatureToggleButton* button : _refs.buttons) {
        Keep(button->OnClick().Subscribe([this, button] { SetActiveTab(button->TabKey()); }));
    }
    // The tab comes into view again when the last view over it closes, and that counts as a show.
    Keep(ViewManager::Instance()->OnAllViewsClosedEvent().Subscribe([this] { LogScreenShow(); }));
}

void UIFeatureTabController::OnDestroy() {
    DI::Unbind<IUIFeatureTabController>(*this);
}

UIFeatureTab* UIFeatureTabController::FindTab(const std::string& key) const {
    const auto found = std::ranges::find(_refs.tabs, key, &UIFeatureTab::TabKey);
    return found == _refs.tabs.end() ? nullptr : *found;
}

// One width away, on the side where its button stands.
void UIFeatureTabController::ParkPreviousTab() const {
    const UIFeatureTab* previous = FindTab(_previousTab);
    if (!previous || _previousTab == _activeTab) return;
    const auto buttonOf = [this](const std::string& key) {
        return std::ranges::find(_refs.buttons, key, &UIFeatureToggleButton::TabKey);
    };
    // Compares places in the button list: going from the first button to the third gives -1, so
    // the old tab is parked to the left. A key without a button counts as past the last one.
    const float side = buttonOf(_previousTab) < buttonOf(_activeTab) ? -1 : 1;
    previous->GetTransform().SetAnchoredPosition(
        {side * UITindraCanvasController::Instance()->ReferenceWidth(), 0});
}

}  // namespace Tindra
