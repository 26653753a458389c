/*
 * Sizes the cells of the daily row and decides when each of them reports that it was seen. Nothing
 * is reported before `LogVisibleItems` is called. That call covers the cells already active and
 * sets a flag, after which `GetCellView` reports each cell as it is handed out.
 */
#include "game/library/explore/daily_widget_scroll_controller.h"

#include <fmt/format.h>

#include "game/shared/cells/ui_match.h"

namespace Tindra {

using namespace Engine;

void DailyWidgetScrollController::LogVisibleItems() {
    for (TindraCellView* cell : ActiveDataCells(Scroller())) cell->LogOnBecameVisible();
    _logItems = true;
}

float DailyWidgetScrollController::GetCellViewSize(RecyclingList&, int dataIndex) {
    const auto* picture = dynamic_cast<const MatchScrollData*>(CellAt(dataIndex).get());
    if (!picture) return CellAt(dataIndex)->GetHeight();
    // Aspect times row height gives the width. If the height were 200, an aspect of 0.5 would give
    // 100, and 236 for the first cell with a base width of 136.
    return picture->Match()->PreviewAspect * UIMatch::DefaultTexelHeightInWidget +
           (dataIndex == 0 ? _todayWidgetBaseWidth : 0);
}

CellView& DailyWidgetScrollController::GetCellView(RecyclingList& list, int dataIndex) {
    CellView& view = OneColumScrollController::GetCellView(list, dataIndex);
    if (dataIndex == 0) view.GetObject().SetName(fmt::format("This Day Cell {} 0", GroupId()));
    if (auto* picture = dynamic_cast<UIMatch*>(&view)) {
        picture->UpdateVisualSpawnMode(UIMatch::VisualMode::ShowCalendarIfPossible);
    }
    if (auto* cell = dynamic_cast<TindraCellView*>(&view); cell && _logItems) cell->LogOnBecameVisible();
    return view;
}

}  // namespace Tindra
