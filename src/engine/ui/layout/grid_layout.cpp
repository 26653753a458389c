/*
 * Derives both the column count and the cell size from the width inside the padding.
 * PreferredHeight and PlaceChildren go through the same ColumnsIn and CellIn, so the height asked
 * for fits the rows placed later at that width. The setters only store a value and mark the object
 * dirty, and the placing follows when the layout is rebuilt.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/scene/object.h"

namespace Engine {
namespace {

// Gaps lie only between cells, so 3 cells of 10 with a gap of 2 take 3 * 12 - 2 = 34. The test for
// zero keeps an empty grid from measuring minus one gap.
float Span(int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * (cell + gap) - gap : 0;
}

}  // namespace

GridLayout::GridLayout(const GridLayoutSettings& settings)
    : LayoutGroup(settings.padding),
      _columns(settings.columns),
      _cellSize(settings.cellSize),
      _cellAspect(settings.cellAspect),
      _gap(settings.gap) {}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    Layout::MarkDirty(GetObject());
}

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    Layout::MarkDirty(GetObject());
}

float GridLayout::PreferredWidth() {
    return Span(std::max(_columns, 1), _cellSize ? _cellSize->x : 0, _gap.x) + GetPadding().Total().x;
}

float GridLayout::PreferredHeight(float width) {
    const Vec2 padding = GetPadding().Total();
    const int columns = ColumnsIn(width - padding.x);
    // Rounds up, so 7 items in 3 columns give (7 + 2) / 3 = 3 rows. ColumnsIn returns at least 1,
    // which keeps the division valid.
    const int rows = (static_cast<int>(Items().size()) + columns - 1) / columns;
    return Span(rows, CellIn(width - padding.x).y, _gap.y) + padding.y;
}

void GridLayout::PlaceChildren() {
    const float width = InnerSize().x;
    const int columns = ColumnsIn(width);
    const Vec2 cell = CellIn(width);
    const Vec2 start{(width - Span(columns, cell.x, _gap.x)) / 2, 0};

    int index = 0;
    for (Object* item : Items()) {
        Place(*item, start + Vec2(index % columns, index / columns) * (cell + _gap), cell);
        ++index;
    }
}

int GridLayout::ColumnsIn(float innerWidth) const {
    if (_columns > 0) return _columns;
    if (!_cellSize || _cellSize->x <= 0) return 1;
    // The last cell needs no gap after it, so one gap is added to the width first: (34 + 2) / (10
    // + 2) = 3 columns.
    return std::max(static_cast<int>((innerWidth + _gap.x) / (_cellSize->x + _gap.x)), 1);
}

Vec2 GridLayout::CellIn(float innerWidth) const {
    if (_cellSize) return *_cellSize;
    const auto columns = static_cast<float>(ColumnsIn(innerWidth));
    const float width = std::max((innerWidth + _gap.x) / columns - _gap.x, 0.0f);
    return {width, width / _cellAspect};
}

}  // namespace Engine
