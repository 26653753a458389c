// The daily widget's row of the newest daily pictures, which begins with today's wider cell.
#pragma once

#include "game/library/scrollers/one_colum_scroll_controller.h"

namespace Tindra {

// The row is `UIMatch::DefaultTexelHeightInWidget` high, and the header cell's template is today's.
class DailyWidgetScrollController final : public OneColumScrollController {
public:
    // Today's cell is wider than its picture by the given width.
    DailyWidgetScrollController(Engine::RecyclingList& scroller, OneColumSettings settings,
                                float todayWidgetBaseWidth)
        : OneColumScrollController(scroller, std::move(settings)),
          _todayWidgetBaseWidth(todayWidgetBaseWidth) {}

    // Reports the cells in view, and from now on those that come into it.
    void LogVisibleItems();

private:
    float GetCellViewSize(Engine::RecyclingList& list, int dataIndex) override;
    Engine::CellView& GetCellView(Engine::RecyclingList& list, int dataIndex) override;

    float _todayWidgetBaseWidth;
    bool _logItems = false;
};

}  // namespace Tindra
