// Today's picture with the date, as a banner for a popup. A tap starts the picture.
#pragma once

#include "engine/scene/component.h"
#include "ui/popups/ui_popup_creator.h"

namespace Tindra {

class UICalendar;
class UIMatch;

// It sits on the popup's root. None of the game's popups holds one at present.
class UIDailyMatchNews final : public Engine::Component, public Orvane::IDailyMatchBanner {
public:
    UIDailyMatchNews(UIMatch& dailyMatch, UICalendar& calendar)
        : _dailyMatch(dailyMatch), _calendar(calendar) {}

    void SetDailyMatchData(std::shared_ptr<MatchViewData> matchData) override;
    void OnButtonClick();

private:
    UIMatch& _dailyMatch;
    UICalendar& _calendar;
};

}  // namespace Tindra
