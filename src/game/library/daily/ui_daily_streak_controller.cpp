/*
 * The first `Show` that finds daily data fills the screen: today's picture goes to its own section
 * and the months go to the grid. Later ones only report the cells in view. Until data has been
 * found the screen doesn't count as loaded, so the next `Show` tries again.
 */
#include "game/library/daily/ui_daily_streak_controller.h"

#include "engine/log/logger.h"
#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "game/library/daily/daily_page_scroll_controller.h"
#include "game/library/daily/ui_this_day_match_block.h"
#include "game/shared/cells/match_scroll_data.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {
namespace {

using namespace Orvane;

const Engine::Logger cLog{"UIDailyStreakController"};

}  // namespace

UIDailyStreakController::UIDailyStreakController(const Refs& refs)
    : ScreenBase({BAScreenId::explore, BATabId::daily, VisibleSceneObject::Tabs}), _refs(refs) {}

void UIDailyStreakController::Show(const ViewData& data) {
    ScreenBase::Show(data);
    // The value is read only while nothing is loaded; there it must hold a bool, or the cast
    // throws.
    _loaded ? _refs.scrollController.LogOnItemsBecameVisible()
            : LinkWithProvider(std::any_cast<bool>(data.value));
}

void UIDailyStreakController::LinkWithProvider(bool logFirstItems) {
    const DailyExplorerDataProvider& daily = *DI::Get<IAppDataProvider>()->DailyMatchesProvider();
    if (daily.DailyMatchesViewData().empty()) return _refs.dailySection.HideDailyMatchVisual();
    cLog.Info("Parsed have data for {0} months", daily.MonthsSpawnData().size());

    const MatchViewDataPtr& today = daily.FirstMatchData();
    if (today) {
        _refs.dailySection.LinkWithData(
            std::make_shared<MatchScrollData>(today, BAScreenId::explore, BATabId::daily, false));
    } else {
        _refs.dailySection.HideDailyMatchVisual();
        // Without a picture for today the header gives up its space. This has to come before
        // `GetSettings` below, which passes the header's size to the grid.
        _refs.header.SetSettings(MetaScrollHeader::cNone.minHeight, MetaScrollHeader::cNone.maxHeight);
    }

    DailyPageScrollController& page = _refs.scrollController;
    // `today` is passed along so that the grid leaves out the picture shown above it. The column
    // count and the spacing come from the page itself, so the columns are levelled with the gaps
    // it really uses.
    page.SetDirectColumnData(DealMonths(daily.MonthsSpawnData(), today, page.ColumnCount(),
                                        page.GetMainScroller().Settings().spacing),
                             _refs.header.GetSettings(), logFirstItems);
    _refs.header.LinkWithScroll(page);
    _loaded = true;
}

}  // namespace Tindra
