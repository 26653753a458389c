/*
 * Builds the explore tab's objects and joins their components: a scroll area with a recycling
 * list, a header over it, and the daily row inside that header. `BuildExploreTab` makes the list
 * and the header first, because the list's controller takes both. `BuildDailyWidget` comes last,
 * as it fills the header and returns the row's controller, which the tab component needs.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/library/daily/ui_this_day_match_block.h"
#include "game/library/explore/daily_widget_scroll_controller.h"
#include "game/library/explore/explore_scroll_controller.h"
#include "game/library/explore/ui_daily_widget.h"
#include "game/library/explore/ui_feature_tab_explore.h"
#include "game/library/packs/ui_pack_group.h"
#include "game/library/state/stateless_tab_states.h"
#include "game/library/widgets/list_parts.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/scroller/meta_scroll_header.h"
#include "game/shared/scroller/scroller_layout.h"

namespace Tindra {
namespace {

using namespace Engine;

// It must have gone under the top header by the time its own header stops.
constexpr float cWidgetTop = cTopHeaderHeight + 8;

DailyWidgetScrollController& BuildDailyWidget(Object& header) {
    Object& widget = Layer(header, "Daily widget");
    // The row starts where the section title ends, so both offsets count from `cWidgetTop`.
    RecyclingList& row =
        BuildCellRow(widget, "Days", cWidgetTop + cSectionTitleHeight, UIMatch::DefaultTexelHeightInWidget);
    const SectionTitle section = BuildSectionTitle(widget, cWidgetTop);
    section.title.SetKey("daily_title");
    // The scroll controller is added first, as an argument, because `UIDailyWidget` holds a
    // reference to it. Both sit on the same object, which is where the return statement finds the
    // controller again.
    widget.Add<UIDailyWidget>(widget.Add<DailyWidgetScrollController>(
        row, OneColumSettings{MetaTemplates::cMatch, UIThisDayMatchBlock::cTemplate},
        UIThisDayMatchBlock::cBaseWidth));
    section.seeAll.Keep(section.seeAll.OnClick.Subscribe(UIDailyWidget::OpenDailyMatchesView));
    return widget.Get<DailyWidgetScrollController>();
}

}  // namespace

Object& BuildExploreTab(Object& parent) {
    Object& tab = Layer(parent, "Explore");
    auto& area = BuildScrollArea(tab, "Page");
    auto& list =
        area.Content().GetObject().Add<RecyclingList>(area, ListSettings{.paddingEnd = Theme::cCardPadding});
    // These are only the starting heights: `LinkWithProvider` of the controller sets them again
    // once it knows whether the daily widget is enabled.
    auto& header = BuildScrollHeader(area, ExploreScrollController::cHeaderWithDaily);

    tab.Add<ExploreScrollController>(list, OneColumSettings{UIPackGroup::cTemplate}, header);
    tab.Add<UIExploreTabState>(FeatureTabKeys::cExplore);
    tab.Add<UIFeatureTabExplore>(UIFeatureTabExplore::Refs{
        .dailyWidgetScrollController = BuildDailyWidget(header.GetObject()), .header = header});
    return tab;
}

}  // namespace Tindra
