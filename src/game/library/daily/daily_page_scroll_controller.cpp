/*
 * `DealMonths` turns the months into one list of cells per column, and `SetDirectColumnData` hands
 * these lists to the page. As cells come into use, `GetCellView` picks a view by the type of the
 * cell's data, and `Link` sets up the picture cells further.
 */
#include "game/library/daily/daily_page_scroll_controller.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "frame/analytics/analytics_values.h"
#include "game/library/daily/monthly_block_header.h"
#include "game/library/scrollers/daily_block_data.h"
#include "game/shared/cells/ui_match.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIDailyStreakController"};

// Adds one month: the header in the first column, blanks beside it, then the pictures dealt across
// the columns in turn.
void AppendMonth(std::vector<CellList>& columns, const MonthSpawnData& month, const MatchViewDataPtr& today) {
    columns.front().push_back(std::make_shared<DailyBlockData>(month.month, month.category));
    // The blanks are as tall as the header, so the month's pictures start at the same height in
    // every column.
    for (std::size_t column = 1; column < columns.size(); ++column) {
        columns[column].push_back(std::make_shared<EmptyCellViewData>(DailyBlockData::cHeight));
    }

    std::size_t place = 0;
    for (const MatchViewDataPtr& match : month.category->Matches()) {
        // A skipped picture uses up no place. With three columns and the pictures A, today, B, C,
        // D, the four others go to columns 0, 1, 2 and 0, without a hole.
        if (match == today) continue;
        columns[place++ % columns.size()].push_back(
            std::make_shared<MatchScrollData>(match, BAScreenId::explore, BATabId::daily, false));
    }
}

}  // namespace

// `columnCount` must be at least 1, because a month with pictures uses the first column and
// divides by the number of columns.
std::vector<CellList> DealMonths(const std::vector<MonthSpawnData>& months, const MatchViewDataPtr& today,
                                 int columnCount, float spacing) {
    std::vector<CellList> columns(columnCount);
    for (const MonthSpawnData& month : months) {
        // Compares addresses, which works because the loop takes each month by reference. Only the
        // first month can hold today's picture.
        const bool isCurrent = &month == &months.front();
        if (!month.category->Matches().empty()) {
            AppendMonth(columns, month, isCurrent ? today : nullptr);
            // Done after each month, so that the next header starts below the longest column and
            // doesn't overlap pictures beside it.
            LevelColumns(columns, spacing);
        } else if (!isCurrent) {
            // A month without pictures gets no header. The first one may be empty without a log
            // entry.
            cLog.Error("UIDailyStreakController has month with zero matches = {0}",
                       month.category->CategoryLocKey());
        }
    }
    return columns;
}

void DailyPageScrollController::SetDirectColumnData(std::vector<CellList> columns,
                                                    HeaderSettings headerSettings, bool logFirstItems) {
    // This reads the first column before the next line moves `columns` away, so the two must stay
    // in this order.
    auto data = std::make_shared<PageViewData>("monthly_view", columns.front());
    SetColumns(std::move(data), std::move(columns), headerSettings, logFirstItems, true, 0);
}

CellView& DailyPageScrollController::GetCellView(RecyclingList& column, int dataIndex) {
    const CellViewDataPtr& cell = CellAt(column, dataIndex);
    // Pictures and blanks are left to the base class; only a month's header needs its own
    // template.
    if (!dynamic_cast<const DailyBlockData*>(cell.get()))
        return PageScrollController::GetCellView(column, dataIndex);

    auto& header = column.GetCellView(MonthlyBlockHeader::cTemplate).GetObject().Get<MonthlyBlockHeader>();
    header.LinkWithData(cell);
    header.GetObject().SetName("Block header ");
    return header;
}

void DailyPageScrollController::Link(const RecyclingList& column, TindraCellView& view) const {
    PageScrollController::Link(column, view);
    // Headers and blanks are not `UIMatch`, so the cast gives null for them and they keep what the
    // base class set.
    if (auto* picture = dynamic_cast<UIMatch*>(&view)) {
        picture->UpdateVisualSpawnMode(UIMatch::VisualMode::ShowCalendarIfPossible);
    }
}

}  // namespace Tindra
