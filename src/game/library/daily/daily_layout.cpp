/*
 * Builds the calendar screen and two of its parts: the card for today's picture and the row that
 * opens a month. Each builder makes its child objects first and then hands them by reference to
 * the component that fills them in later. The screen puts the card into a scroll header above the
 * grid, and adds the streak controller once the page, the header and the card all exist.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/library/daily/daily_page_scroll_controller.h"
#include "game/library/daily/monthly_block_header.h"
#include "game/library/daily/ui_daily_streak_controller.h"
#include "game/library/daily/ui_this_day_match_block.h"
#include "game/library/state/screen_states.h"
#include "game/library/widgets/list_parts.h"
#include "game/library/widgets/reward_label.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/scroller/meta_scroll_header.h"
#include "game/shared/scroller/scroller_layout.h"
#include "game/shared/scroller/ui_match_page_settings.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cDaySize = 40;
constexpr float cRewardIconSize = 20;
constexpr float cMonthIconSize = 18;
// Room for one picture cell at its default height, plus a gap before the grid.
constexpr float cHeaderHeight = UIMatch::DefaultTexelHeightInWidget + Theme::cSmallGap;

}  // namespace

Object& BuildThisDayBlock(Object& parent) {
    Object& root = parent.AddChild("This Day");
    Object& block = Row(root, "Card",
                        {.gap = 0,
                         .color = Theme::cAccent,
                         .gradient = Gradient{Theme::cRose},
                         .corners = Theme::cCardCorners});
    // The words grow into the width that the picture cell leaves free in the row.
    Object& words = Grow(Column(Stretch(block), "Words", {.gap = Theme::cSmallGap, .align = Align::Center}));
    Object& date = Column(words, "Date", {.gap = 0});
    Caption(date, "daily_today", {.color = Theme::cOnColor});
    Text& day = Label(date, "Day", Theme::cHeading, {.color = Theme::cOnColor, .size = cDaySize});
    Text& month = Label(date, "Month", Theme::cStrong, {.color = Theme::cOnColor});

    // Both pills are built here, and `UIThisDayMatchBlock` later shows one of them and hides the
    // other.
    RewardLabel& reward = AddRewardLabel(Pill(words, "Reward", {.shadow = Shadow{}}), cRewardIconSize);
    Object& claimed = Pill(words, "Claimed", {.shadow = Shadow{}});
    Symbol(claimed, "checkbox-marked-circle", Theme::cGreen, cRewardIconSize);
    Label(claimed, "Label", Theme::cCounter).SetKey("daily_done");

    // `BuildMatchCell` runs only now, after the words were added, so the picture comes second in
    // the row. The component sits on `root`, where `BuildDailyMatchesView` looks it up.
    root.Add<UIThisDayMatchBlock>(UIThisDayMatchBlock::Refs{
        .match = BuildMatchCell(block).Get<UIMatch>(),
        .calendar = date.Add<UICalendar>(UICalendar::Refs{.labelDay = day, .labelMonth = month}),
        .activeReward = reward,
        .claimedReward = claimed});
    return root;
}

// The cell stands in the first column, and its row reaches across the others.
Object& BuildMonthHeader(Object& parent) {
    Object& cell = parent.AddChild("Month Header");
    // The row is as wide as the whole grid, though its cell is one column wide. Docking it to the
    // left edge makes the extra width run to the right, over the empty cells that lie beside a
    // month's header.
    Object& row = Dock(Row(cell, "Container",
                           {.width = UIMatchPageSettings::Of(parent).GridWidth(),
                            .padding = Padding(4, 0),
                            .gap = Theme::cSmallGap}),
                       Edge::Left);
    // The label grows, which pushes the count and the icon to the far end of the row. The two
    // colours are used by the header when it writes the count.
    cell.Add<MonthlyBlockHeader>(MonthlyBlockHeader::Refs{
        .label = Grow(Label(row, "Month", Theme::cSubheading)),
        .matchCountText = Label(row, "Count", Theme::cCaption),
        .icon = Symbol(row, "checkbox-marked-circle", Theme::cGreen, cMonthIconSize).GetObject(),
        .mainColor = Theme::cMuted,
        .numberColor = Theme::cAccent});
    return cell;
}

Object& BuildDailyMatchesView(Object& parent) {
    const auto [screen, area] = BuildGridScreen(parent, "daily_title");
    // The page is kept by reference, since both the streak controller and the view state below
    // need this same one.
    auto& page = area.GetObject().Add<DailyPageScrollController>(area, GridScreenPage());
    // Equal limits give the header one fixed height. The streak controller changes them when there
    // is no picture for today.
    auto& header = BuildScrollHeader(area, {.maxHeight = cHeaderHeight, .minHeight = cHeaderHeight});

    // The card spans the full grid but leaves out the small gap that `cHeaderHeight` includes.
    // Pinned to the top, it therefore leaves that gap between itself and the first month.
    const Vec2 size{UIMatchPageSettings::Of(parent).GridWidth(), UIMatch::DefaultTexelHeightInWidget};
    Object& today = Pin(Sized(BuildThisDayBlock(header.GetObject()), size), Anchor::Top);

    screen.root.Add<UIDailyStreakController>(UIDailyStreakController::Refs{
        .dailySection = today.Get<UIThisDayMatchBlock>(), .scrollController = page, .header = header});
    screen.root.Add<UIDailyViewState>(page);
    return screen.root;
}

}  // namespace Tindra
