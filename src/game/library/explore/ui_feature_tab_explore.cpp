/*
 * Ties the explore tab to its header and its daily row: opening the tab shows or hides the header,
 * and a request to log what is visible goes on to the row's controller.
 */
#include "game/library/explore/ui_feature_tab_explore.h"

#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/library/explore/daily_widget_scroll_controller.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {

using namespace Orvane;

UIFeatureTabExplore::UIFeatureTabExplore(const Refs& refs)
    : UIFeatureTab({.associatedTabKey = FeatureTabKeys::cExplore, .subTabDefaultKey = BATabId::home_page}),
      _refs(refs) {}

void UIFeatureTabExplore::LogVisibleItems() {
    _refs.dailyWidgetScrollController.LogVisibleItems();
}

// Asks the provider at each opening, and changes only whether the header is active. Its heights
// are set by `ExploreScrollController` when that is linked.
void UIFeatureTabExplore::OnTabOpen() {
    _refs.header.GetObject().SetActive(
        DI::Get<IAppDataProvider>()->DailyMatchesProvider()->IsDailyWidgetEnabled());
}

}  // namespace Tindra
