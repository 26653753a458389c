/*
 * Opens a tab and reports its showing, skipping the report when there is no sub-tab id.
 */
#include "game/shared/main_screen/ui_feature_tab.h"

#include "frame/analytics/orvane_analytics.h"

namespace Tindra {

void UIFeatureTab::Open() {
    GetObject().SetActive(true);
    OnTabOpen();
    OnFeatureTabActivate.Raise();
    for (const auto& object : _settings.objectsToShow) object->SetActive(true);
    // Runs after the show list, so an object in both ends up hidden.
    for (const auto& object : _settings.objectsToHide) object->SetActive(false);
    GetTransform().SetAnchoredPosition({0, 0});
}

void UIFeatureTab::LogScreenShow() const {
    if (const std::string subTabId = SubTabId(); !subTabId.empty()) {
        Orvane::OrvaneAnalytics::ScreenShow(TabKey(), subTabId);
    }
}

}  // namespace Tindra
