/*
 * Reports the screen and tab ids, so it relies on `ViewBase::Show` having stored the request's
 * events first.
 */
#include "game/shared/views/screen_base.h"

#include "frame/analytics/orvane_analytics.h"

namespace Tindra {

void ScreenBase::LogOnShow() {
    Orvane::OrvaneAnalytics::ScreenShow(
        AnalyticCachedEvents.Get<std::string>("screen_id", _settings.defaultScreenId),
        AnalyticCachedEvents.Get<std::string>("tab_id", _settings.defaultTabId));
}

}  // namespace Tindra
