/*
 * Passes a match to the embedded cell with today's local date beside it, and starts that match on
 * a click. The click reads match, origin and texture back from the cell, so this class keeps no
 * copy, and a click before any match is attached only logs a warning.
 */
#include "game/library/news/ui_daily_match_news.h"

#include "engine/log/logger.h"
#include "frame/locator/di.h"
#include "game/library/news/ui_news.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/main_screen/meta_controller_interface.h"
#include "platform/clock.h"

namespace Tindra {
namespace {

const Engine::Logger cLog{"UIDailyMatchNews"};

}  // namespace

void UIDailyMatchNews::SetDailyMatchData(std::shared_ptr<MatchViewData> matchData) {
    const auto data =
        std::make_shared<MatchScrollData>(std::move(matchData), UINews::EventScreenID, "none", false);
    // Set before the cell is linked, so that it is in place when the cell receives the data.
    data->MatchContext = UIMatchContext::DailyNews;
    _dailyMatch.LinkWithData(data);
    // The floor drops the time of day, because a calendar date is built from whole days.
    _calendar.SetDate(std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(Platform::Get<Platform::IClock>().LocalNow())));
}

void UIDailyMatchNews::OnButtonClick() {
    const MatchViewDataPtr match = _dailyMatch.MatchData();
    if (!match) return cLog.Warn("No attached match...");
    Orvane::DI::Get<IMetaController>()->StartMatchPaint(match, _dailyMatch.Data()->Origin(),
                                                        _dailyMatch.PreviewTexture());
}

}  // namespace Tindra
