// The calendar screen: today's picture, and below it those of all the earlier days.
#pragma once

#include "game/shared/views/screen_base.h"

namespace Tindra {

class DailyPageScrollController;
class MetaScrollHeader;
class UIThisDayMatchBlock;

// The view `ViewData::DailyMatches`. Its value is a bool: whether to report the first cells in view.
class UIDailyStreakController final : public ScreenBase {
public:
    struct Refs {
        UIThisDayMatchBlock& dailySection;
        DailyPageScrollController& scrollController;
        MetaScrollHeader& header;
    };

    explicit UIDailyStreakController(const Refs& refs);

    void Show(const ViewData& data) override;

private:
    void LinkWithProvider(bool logFirstItems);

    Refs _refs;
    bool _loaded = false;
};

Engine::Object& BuildDailyMatchesView(Engine::Object& parent);

}  // namespace Tindra
