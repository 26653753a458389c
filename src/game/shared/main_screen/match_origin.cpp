/*
 * Turns the place where a picture was found into the values that analytics reports.
 * GetMatchPlacement maps a context to a placement string; DescribeLevel joins that string, the
 * cell's position and the screen with the picture's own state and its catalogue category.
 */
#include "game/shared/main_screen/match_origin.h"

#include "config_game/config_matches_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/analytics/analytics_names.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "game/catalogue/view_data/match_view_data.h"

namespace Tindra {

using namespace Orvane;

std::string GetMatchPlacement(UIMatchContext context) {
    switch (context) {
        case UIMatchContext::Recommended: return BAStartLevelPlacement::placement_recommended;
        case UIMatchContext::Daily: return BAStartLevelPlacement::placement_daily_window;
        case UIMatchContext::DailyNews: return BAStartLevelPlacement::placement_daily_news;
        case UIMatchContext::DailyNotifier: return BAStartLevelPlacement::placement_daily_notifier;
        case UIMatchContext::Pack: return BAStartLevelPlacement::placement_pack;
        case UIMatchContext::Profile: return BAStartLevelPlacement::placement_profile;
        // Regular ends here, as does a context added later without a case of its own.
        default: return BAStartLevelPlacement::placement_regular;
    }
}

OrvaneAnalytics::LevelInfo DescribeLevel(const MatchViewData& match, const MatchOrigin& origin) {
    // A type that the catalogue does not know is still reported, with an empty category.
    const auto matchType = GameConfigsAccessor::Instance()->FindMatchType(match.MatchTypeID());
    // Daily outranks pack: today's daily picture opened from a pack is typed as daily, while its
    // placement still says pack.
    const char* type = origin.IsFromPack() ? BAParam::match_type_pack : BAParam::match_type_regular;
    return {.levelName = match.MatchTypeID(),
            .type = match.IsMarkedAsThisDayDaily ? BAParam::match_type_daily : type,
            .category = matchType ? matchType->categoryid() : std::string(),
            .placement = origin.placement,
            .posX = origin.posX,
            .posY = origin.posY,
            .difficulty = match.Difficulty(),
            .isFinished = match.IsFinished(),
            .progress = match.GetProgress(),
            .screenId = origin.screenId,
            .tabId = origin.tabId};
}

}  // namespace Tindra
