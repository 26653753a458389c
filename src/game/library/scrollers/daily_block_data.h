// The cell that heads a month of the daily calendar.
#pragma once

#include <chrono>

#include "game/catalogue/view_data/category_view_data.h"
#include "game/shared/main_screen/cell_view_data.h"

namespace Tindra {

// Carries the month and its category unchanged for the cell's whole life, as both members are
// const.
class DailyBlockData final : public CellViewData {
public:
    static constexpr float cHeight = 24.2f;

    DailyBlockData(std::chrono::year_month month, CategoryViewDataPtr category)
        : Month(month), Category(std::move(category)) {}

    // The same for every month, so it cannot tell two apart. It must not be empty:
    // OneColumScrollController gives cells without an id the empty template.
    std::string GetTypeId() const override { return "daily"; }
    float GetHeight() const override { return cHeight; }

    const std::chrono::year_month Month;
    const CategoryViewDataPtr Category;
};

}  // namespace Tindra
