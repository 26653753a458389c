/*
 * Fills a row of parallel lists from one page of data and supplies their cells. SetData deals the
 * cells over the columns and adds fillers and a footer; SetColumns puts the header slot before
 * them and reloads the lists, which then ask back for counts, sizes and views. A list and its
 * cells are matched by having the same index in _columns and _columnData. Linking views with their
 * data is a separate switch, so a page can be laid out first and come to life later.
 */
#include "game/shared/scroller/page_scroll_controller.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/ui/scroll/scroll_view.h"
#include "game/shared/cells/match_scroll_data.h"
#include "game/shared/scroller/ui_match_page_settings.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr int cPreloadedCells = 6;

float LengthOf(const CellList& column, float spacing) {
    float length = 0;
    for (const CellViewDataPtr& cell : column) length += cell->GetHeight() + spacing;
    return length;
}

CellView& Named(CellView& view, std::string name) {
    view.GetObject().SetName(std::move(name));
    return view;
}

}  // namespace

void LevelColumns(std::vector<CellList>& columns, float spacing) {
    float longest = 0;
    for (const CellList& column : columns) longest = std::max(longest, LengthOf(column, spacing));
    for (CellList& column : columns) {
        const float lacking = longest - LengthOf(column, spacing);
        // The spacer is followed by a spacing of its own, which is taken off its height. With
        // columns of 500 and 380 and a spacing of 10, 120 is lacking and the spacer is 110 high.
        if (lacking > 0) column.push_back(std::make_shared<EmptyCellViewData>(lacking - spacing));
    }
}

// The fillers count the header slot that SetColumns adds later: a first column of two cells gets
// two blank ones, and the slot makes it five.
void PageScrollController::SetData(PageViewDataPtr data, HeaderSettings headerSettings, bool logItemViews,
                                   bool spawnItems, float offset) {
    std::vector<CellList> columns = Deal(data->GetScrollData());
    // A short page can still be scrolled far enough to collapse the header.
    while (columns.front().size() + 1 < MinColumnDataSize)
        columns.front().push_back(std::make_shared<CellViewData>());
    if (!_settings.footer.empty()) {
        // The footer spans the grid from the first column, so no other may reach beside it.
        LevelColumns(columns, GetMainScroller().Settings().spacing);
        columns.front().push_back(std::make_shared<FooterScrollData>(_settings.footerSize));
    }
    SetColumns(std::move(data), std::move(columns), headerSettings, logItemViews, spawnItems, offset);
}

// Needs one list of cells for each column, in the order of _columns, because CellsOf pairs them by
// index.
void PageScrollController::SetColumns(PageViewDataPtr data, std::vector<CellList> columns,
                                      HeaderSettings headerSettings, bool logItemViews, bool spawnItems,
                                      float offset) {
    // The lists let go of their old cells before the data behind those cells is replaced.
    for (RecyclingList* column : _columns) column->Unload();
    _data = std::move(data);
    _headerSettings = headerSettings;
    _logItemView = logItemViews;
    _columnData = std::move(columns);
    const auto headerSlot = std::make_shared<CellViewData>();
    // The columns share one slot object. From here on a data index is one higher than the cell's
    // index in the list that was passed in.
    for (CellList& cells : _columnData) cells.insert(cells.begin(), headerSlot);

    // Linking stays off during the reload and the jump to the new position, so views built on the
    // way are not linked or reported. The last call then links those that are active, if
    // spawnItems asks for it.
    _linkItems = false;
    for (RecyclingList* column : _columns) column->ReloadData();
    // An offset of 500 with a minHeight of 140 becomes 140: the header stays collapsed, but the
    // new page starts from its first cells.
    GetMainScroller().SetScrollPosition(std::clamp(offset, 0.0f, headerSettings.minHeight));
    EnableMatchLinking(spawnItems);
}

void PageScrollController::EnableMatchLinking(bool enable) {
    if (enable == _linkItems) return;
    // Has to come before the flag changes, as RefreshCells does nothing while linking is off.
    // Switching off thus hides the active cells, and switching on passes through without effect.
    RefreshCells(false);
    _linkItems = enable;
    if (!enable) return;
    for (const RecyclingList* column : _columns) {
        for (TindraCellView* view : ActiveDataCells(*column)) Link(*column, *view);
    }
}

void PageScrollController::RefreshCells(bool visible) const {
    if (!_linkItems) return;
    for (const RecyclingList* column : _columns) {
        for (TindraCellView* view : ActiveDataCells(*column)) visible ? view->OnShown() : view->OnHidden();
    }
}

void PageScrollController::LogOnItemsBecameVisible() {
    // Set even when linking is off, so that cells linked later are reported by Link.
    _logItemView = true;
    if (!_linkItems) return;
    for (const RecyclingList* column : _columns) {
        for (TindraCellView* view : ActiveDataCells(*column)) view->LogOnBecameVisible();
    }
}

void PageScrollController::SetScrollPositionForMatches(const MatchPositionData& data) const {
    for (int id = 0; id < ColumnCount(); ++id) {
        const int index = IndexOfCell(_columnData[id], data.MatchId);
        // Index 0 is the header slot, so a lower result than 1 is no data cell and the next column
        // is tried. If no column has the id, the position stays as it is.
        if (index < 1) continue;
        RecyclingList& column = *_columns[id];
        // The saved index leaves out the header slot: a cell saved at 3 has kept its place if it
        // is now found at 4 in the same column.
        const bool hasStayed = id == data.ColumnId && index == data.IndexInColumn + 1;
        return column.SetScrollPosition(hasStayed ? data.ScrollPosition
                                                  : column.GetScrollPositionForDataIndex(index - 1));
    }
}

void PageScrollController::SetScrollPositionForHog(int targetIndex) const {
    // With the column left at -1 the cell never counts as having stayed, so the cell above it is
    // brought to the top.
    SetScrollPositionForMatches({.MatchId = std::to_string(targetIndex)});
}

const CellViewDataPtr& PageScrollController::CellAt(const RecyclingList& column, int dataIndex) const {
    return CellsOf(column).at(dataIndex);
}

// The kinds are told apart in order: header slot, footer, blank cell without a type id, and data
// cell. Just the last of these is linked and preloads what follows it.
CellView& PageScrollController::GetCellView(RecyclingList& column, int dataIndex) {
    if (dataIndex == 0) return GetHeaderSlotView(column);
    const CellList& cells = CellsOf(column);
    if (dynamic_cast<const FooterScrollData*>(cells[dataIndex].get())) {
        return Named(column.GetCellView(_settings.footer), fmt::format("Footer Cell {}", dataIndex));
    }
    if (cells[dataIndex]->GetTypeId().empty()) return column.GetCellView(MetaTemplates::cEmptyCell);

    CellView& view = column.GetCellView(_settings.dataCell);
    if (auto* cell = dynamic_cast<TindraCellView*>(&view); cell && _linkItems) Link(column, *cell);
    // Looks ahead within the same column: building cell 4 loads the previews of cells 5 to 10, or
    // fewer near the end.
    for (const CellViewDataPtr& next :
         cells | std::views::drop(dataIndex + 1) | std::views::take(cPreloadedCells)) {
        next->LoadPreview();
    }
    return Named(view, fmt::format("Match Cell {} {}", _data->GetTypeId(), dataIndex));
}

void PageScrollController::OnCreate() {
    const auto grid = UIMatchPageSettings::Of(GetObject());
    const auto spacing = static_cast<float>(grid.SpaceBetweenColumns);
    const float width = _settings.customColumWidth < 1 ? MatchScrollData::cWidth : _settings.customColumWidth;
    _columnData.resize(grid.ColumnCount);
    for (int id = 0; id < grid.ColumnCount; ++id) {
        Object& container = _scrollRect.Content().GetObject().AddChild(fmt::format("Column {}", id));
        // Counts columns from the middle of the content: -0.5 and 0.5 for two columns, -1, 0 and 1
        // for three. Multiplied by width plus spacing, this centres the grid.
        const float fromMiddle = static_cast<float>(id) - static_cast<float>(grid.ColumnCount - 1) / 2;
        container.GetTransform().SetSizeDelta({width, 0});
        container.GetTransform().SetAnchoredPosition({fromMiddle * (width + spacing), 0});

        auto& column = container.Add<TindraPagedScroller>(
            _scrollRect, ListSettings{.spacing = spacing,
                                      .paddingEnd = _settings.bottomPadding,
                                      .lookAheadBefore = _settings.lookBeforeDistance,
                                      .lookAheadAfter = _settings.lookAheadDistance});
        // CellsOf looks a list up by its place in _columns, so the column is entered there before
        // it gets its source.
        _columns.push_back(&column);
        column.SetSource(*this);
        Keep(column.OnCellViewWillRecycle.Subscribe([this](CellView& view) {
            // Hidden is reported under the same condition as in RefreshCells, so a view that was
            // never linked gets no such call.
            if (auto* cell = dynamic_cast<TindraCellView*>(&view); cell && _linkItems) cell->OnHidden();
        }));
    }
}

void PageScrollController::OnDestroy() {
    for (const CellList& cells : _columnData) {
        for (const CellViewDataPtr& cell : cells) cell->Clear();
    }
}

int PageScrollController::GetNumberOfCells(RecyclingList& column) {
    return static_cast<int>(CellsOf(column).size());
}

float PageScrollController::GetCellViewSize(RecyclingList& column, int dataIndex) {
    // The slot is as high as the full header in each column, which keeps the first row level.
    return dataIndex == 0 ? _headerSettings.maxHeight : CellAt(column, dataIndex)->GetHeight();
}

const CellList& PageScrollController::CellsOf(const RecyclingList& column) const {
    // A list that is not in _columns gives an index past the last column, which at() answers with
    // an exception.
    return _columnData.at(std::ranges::find(_columns, &column) - _columns.begin());
}

// Deals row by row and writes the place into the cell data itself. With two columns, the fifth
// cell has place 4 and lands in column 0, row 2. These indices do not count the header slot.
std::vector<CellList> PageScrollController::Deal(const CellList& cells) const {
    std::vector<CellList> columns(_columns.size());
    int place = 0;
    for (const CellViewDataPtr& cell : cells) {
        cell->ColumnIndex = place % ColumnCount();
        cell->RowIndex = place++ / ColumnCount();
        columns[cell->ColumnIndex].push_back(cell);
    }
    return columns;
}

CellView& PageScrollController::GetHeaderSlotView(RecyclingList& column) {
    // One placeholder is enough to steer the header, so the first column holds it and the others
    // show an empty cell of the same height.
    if (&column != &GetMainScroller()) return column.GetCellView(MetaTemplates::cEmptyCell);
    _headerPlaceholder = column.GetCellView(MetaTemplates::cHeaderCell).GetObject().Get<HeaderPlaceholder>();
    _headerPlaceholder->Connect(*this);
    return Named(*_headerPlaceholder, fmt::format("Header Cell {}  0", _data->GetTypeId()));
}

void PageScrollController::Link(const RecyclingList& column, TindraCellView& view) const {
    // The view's data index includes the header slot, as does CellAt, so no shift is needed.
    view.LinkWithData(CellAt(column, view.DataIndex()));
    if (_logItemView) view.LogOnBecameVisible();
}

}  // namespace Tindra
