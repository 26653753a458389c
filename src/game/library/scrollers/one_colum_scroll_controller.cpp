/*
 * Feeds a recycling list from one page of cell data. Setting the data reloads the list, which then
 * asks back for the number of cells, their sizes and their views. A view is linked with its data
 * when it is handed out and told that it is hidden before it is recycled.
 */
#include "game/library/scrollers/one_colum_scroll_controller.h"

#include <fmt/format.h>

#include "game/shared/main_screen/main_screen_parts.h"

namespace Tindra {

using namespace Engine;

// The page must not be null, since the callbacks read it unchecked. Before the first call an empty
// page stands in.
void OneColumScrollController::SetData(PageViewDataPtr data) {
    _groupData = std::move(data);
    _scroller.ReloadData();
}

float OneColumScrollController::GetCellViewSize(RecyclingList&, int dataIndex) {
    // A custom size applies to the header cell as well.
    return _settings.customCellSize > 0 ? _settings.customCellSize : CellAt(dataIndex)->GetHeight();
}

CellView& OneColumScrollController::GetCellView(RecyclingList& list, int dataIndex) {
    const CellViewDataPtr& data = CellAt(dataIndex);
    // The header is settled first, so a first cell without an id still gets the header's template.
    const bool isHeader = dataIndex == 0 && !_settings.headerCell.empty();
    if (!isHeader && data->GetTypeId().empty()) return list.GetCellView(MetaTemplates::cEmptyCell);

    CellView& view = list.GetCellView(isHeader ? _settings.headerCell : _settings.dataCell);
    view.GetObject().SetName(
        fmt::format("{} Cell {} {}", isHeader ? "Header" : "Match", GroupId(), dataIndex));
    if (auto* cell = dynamic_cast<TindraCellView*>(&view)) cell->LinkWithData(data);
    return view;
}

void OneColumScrollController::OnCreate() {
    _scroller.SetSource(*this);
    Keep(_scroller.OnCellViewWillRecycle.Subscribe([](CellView& view) {
        if (auto* cell = dynamic_cast<TindraCellView*>(&view)) cell->OnHidden();
    }));
}

int OneColumScrollController::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(_groupData->GetScrollData().size());
}

}  // namespace Tindra
