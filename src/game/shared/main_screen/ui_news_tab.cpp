/*
 * Listens to a news panel's button and reports the panel's first click to analytics. Construct
 * supplies the id that the report carries, and clicks before that are ignored.
 */
#include "game/shared/main_screen/ui_news_tab.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void UINewsTab::Construct(std::string newsTypeId, const std::any&) {
    _newsTypeId = std::move(newsTypeId);
}

void UINewsTab::LinkWithButton(Button& button) {
    _clicked = button.OnClick.Subscribe([this] { OnClickEvent(); });
}

void UINewsTab::OnClickEvent() {
    if (_newsTypeId.empty()) return;
    AnalyticsManager::LeaveBreadcrumb("click_news_tab");
    // The exchange sets the flag and returns its old value, so later clicks leave a breadcrumb but
    // send no second report.
    if (!std::exchange(_newsClickedSentToAnalytics, true))
        OrvaneAnalytics::UserActivity(_newsTypeId, BAUserActivityAction::action_news_click);
}

void UINewsTab::OnStart() {
    if (auto* button = GetObject().Find<Button>()) LinkWithButton(*button);
}

}  // namespace Tindra
