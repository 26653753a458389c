// The explore tab's glimpse of the daily pictures, which leads to the calendar.
#pragma once

#include "engine/scene/component.h"
#include "game/shared/main_screen/data_linked.h"

namespace Tindra {

class DailyWidgetScrollController;

class UIDailyWidget final : public Engine::Component, public IDataLinked {
public:
    static void OpenDailyMatchesView();

    explicit UIDailyWidget(DailyWidgetScrollController& scrollController)
        : _scrollController(scrollController) {}

    // Shows up to a week of the current month.
    void LinkWithProvider(IAppDataProvider& provider) override;

private:
    DailyWidgetScrollController& _scrollController;
};

}  // namespace Tindra
