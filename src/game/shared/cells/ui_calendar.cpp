/*
 * Fills a badge's labels with localized texts for a date.
 */
#include "game/shared/cells/ui_calendar.h"

#include "data/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace Tindra {

using namespace Orvane;

void UICalendar::SetDate(std::chrono::year_month_day date) {
    // The month's label is optional, so its handle may be empty.
    if (_refs.labelMonth) _refs.labelMonth->SetText(LocalizationManager::GetMonthName(date));
    _refs.labelDay.SetText(LocalizationManager::GetDayId(date));
}

}  // namespace Tindra
