// The explore tab, whose header is there only while the daily widget is.
#pragma once

#include "game/shared/main_screen/ui_feature_tab.h"

namespace Tindra {

class DailyWidgetScrollController;
class MetaScrollHeader;

class UIFeatureTabExplore final : public UIFeatureTab {
public:
    struct Refs {
        DailyWidgetScrollController& dailyWidgetScrollController;
        MetaScrollHeader& header;
    };

    explicit UIFeatureTabExplore(const Refs& refs);

    void LogVisibleItems() override;

private:
    void OnTabOpen() override;

    Refs _refs;
};

Engine::Object& BuildExploreTab(Engine::Object& parent);

}  // namespace Tindra
