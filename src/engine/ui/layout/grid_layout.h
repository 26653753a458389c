// Places children in equal cells, row by row from the top left.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

struct GridLayoutSettings {
    // 0 takes as many cells of `cellSize` as fit.
    int columns = 2;
    // Without one, the columns share the width and `cellAspect` (width over height) gives the height.
    std::optional<Vec2> cellSize;
    float cellAspect = 1;
    Padding padding;
    Vec2 gap{0};
};

// Cells of a given size are centred as a block.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridLayoutSettings& settings = {});

    void SetColumns(int columns);
    void SetCellSize(Vec2 size);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void PlaceChildren() override;

private:
    int ColumnsIn(float innerWidth) const;
    Vec2 CellIn(float innerWidth) const;

    int _columns;
    std::optional<Vec2> _cellSize;
    float _cellAspect;
    Vec2 _gap;
};

}  // namespace Engine
