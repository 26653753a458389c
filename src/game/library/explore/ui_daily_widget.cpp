/*
 * Fills the daily row with the first pictures of the first month that the provider lists, and
 * opens the full view of daily pictures on request. The pictures are copied into a category made
 * for the row, so the month's own list stays whole.
 */
#include "game/library/explore/ui_daily_widget.h"

#include "frame/analytics/analytics_values.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/library/explore/daily_widget_scroll_controller.h"
#include "game/library/scrollers/match_scroll_page_data.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Orvane;

constexpr std::size_t cShownDays = 7;

}  // namespace

void UIDailyWidget::OpenDailyMatchesView() {
    const bool logsFirstItems = true;
    ViewManager::Instance()->StackView({.viewName = ViewData::DailyMatches, .value = logsFirstItems});
}

void UIDailyWidget::LinkWithProvider(IAppDataProvider& provider) {
    const auto& months = provider.DailyMatchesProvider()->MonthsSpawnData();
    // Without a month the row keeps the data it had.
    if (months.empty()) return;
    std::vector<MatchViewDataPtr> days = months.front().category->Matches();
    // The smaller count wins: 31 pictures become 7, and 3 stay 3. A plain resize to 7 would fill a
    // short month up with empty pointers.
    days.resize(std::min(days.size(), cShownDays));

    auto category = std::make_shared<CategoryViewData>("daily_widget");
    category->SetManualMatches(std::move(days));
    _scrollController.SetData(std::make_shared<MatchScrollPageData>(
        category, UIMatchContext::Daily, BAScreenId::explore, BATabId::home_page, false));
}

}  // namespace Tindra
