/*
 * Sends up to two events when a match is opened: a one-time milestone for coloured segments, then
 * the level start with the share already painted. The milestone doesn't depend on the match, so it
 * can go out even if the match type turns out to be unknown, which stops the level start.
 */
#include "game/library/scene/match_start_analytics.h"

#include <array>

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/utils/parse_int.h"
#include "frame/utils/split.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "pdata/pdata_wallet.pb.h"

namespace Tindra {
namespace {

using namespace Orvane;

// Position ties an event to its threshold and to the stored marker's suffix, so reordering would
// mix up markers already saved.
constexpr std::array cMilestoneEvents{OrvaneAnalytics::ColoredSegments1, OrvaneAnalytics::ColoredSegments2,
                                      OrvaneAnalytics::ColoredSegments3};

void ReportMilestone(std::int64_t coloredSegments) {
    const auto thresholds =
        Split(GameConfigsAccessor::GetStringConstant("colored_segments_thresholds", "4000;6000;8000"), ';');
    if (thresholds.size() != cMilestoneEvents.size()) return;

    // Runs from the highest threshold down. At 6,500 with the defaults, 8000 is skipped, 6000 is
    // met, ColoredSegments2 goes out and the marker ending in 1 is stored; the 4000 event is
    // passed over.
    for (int index = std::ssize(thresholds) - 1; index >= 0; --index) {
        if (coloredSegments < ParseInt(thresholds[index]).value_or(0)) continue;
        const std::string marker = PlayerPrefsKeys::KeyColoredSegments + std::to_string(index);
        // Ends the search instead of moving on, so a lower milestone isn't sent after a higher
        // one.
        if (AppStorage::HasKey(marker)) return;
        cMilestoneEvents[index]();
        return AppStorage::Add(marker, index);
    }
}

double PaintedShare(const MatchProgressPtr& progress) {
    if (!progress || progress->allregionscount() == 0) return 0;
    // The cast comes before the division: 30 of 120 gives 0.25, where whole numbers would give 0.
    return static_cast<double>(progress->coloredregions_size()) / progress->allregionscount();
}

}  // namespace

void SendMatchStartAnalytics(const MatchViewData& matchData, const MatchOrigin& origin) {
    const auto* profiles = DI::Get<IProfilesManager>();
    if (!profiles) return;
    ReportMilestone(profiles->GetColoredSegmentsCount());
    if (!GameConfigsAccessor::Instance()->FindMatchType(matchData.MatchTypeID())) return;

    OrvaneAnalytics::LevelInfo level = DescribeLevel(matchData, origin);
    level.progress = PaintedShare(profiles->GetMatchProgress(matchData.MatchTypeID()));
    OrvaneAnalytics::LevelStart(level);
}

}  // namespace Tindra
