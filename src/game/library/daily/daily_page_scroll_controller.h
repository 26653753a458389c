// The calendar's grid: month after month, each under its own header row and ending level.
#pragma once

#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/shared/scroller/page_scroll_controller.h"

namespace Tindra {

class DailyPageScrollController final : public PageScrollController {
public:
    using PageScrollController::PageScrollController;

    void SetDirectColumnData(std::vector<CellList> columns, HeaderSettings headerSettings,
                             bool logFirstItems);

private:
    Engine::CellView& GetCellView(Engine::RecyclingList& column, int dataIndex) override;
    void Link(const Engine::RecyclingList& column, TindraCellView& view) const override;
};

// Today's picture, which may be null, is left out: it has a block of its own.
std::vector<CellList> DealMonths(const std::vector<MonthSpawnData>& months, const MatchViewDataPtr& today,
                                 int columnCount, float spacing);

}  // namespace Tindra
