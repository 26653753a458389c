/*
 * Decides on each call of `OnPainted` whether a progress event is sent, and keeps the next
 * percentage due and the number of finished groups between calls.
 */
#include "game/colouring/easel/level_progress_reporter.h"

#include <cmath>

#include "frame/analytics/orvane_analytics.h"
#include "game/colouring/core/core_controller.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

constexpr int cColoredGroupsCountThreshold = 3;
constexpr double cPercentsBetweenEvents = 10;

}  // namespace

void LevelProgressReporter::OnPainted(const MSPData::MatchProgress& progress, bool isGroupDone) {
    const CoreController* core = CoreController::Instance();
    if (!core || progress.allregionscount() == 0) return;

    const int painted = progress.coloredregions_size();
    const double share = static_cast<double>(painted) / progress.allregionscount();
    // The share is rounded up, so with 300 regions the 28th, at 9.33%, already meets a threshold
    // of 10. The threshold starts at 0, so the first call to get here is due.
    const bool isDue = std::ceil(share * 100) >= _thresholdPercents;
    if (isGroupDone) ++_coloredGroupsCount;
    const bool isEarlyGroup = isGroupDone && _coloredGroupsCount <= cColoredGroupsCountThreshold;
    if (!isDue && painted != 1 && !isEarlyGroup) return;

    Orvane::OrvaneAnalytics::LevelProgress(core->DescribeLevel(),
                                           {.selectedItem = CoreController::SelectedColorIndex(),
                                            .coloredRegionsCount = painted,
                                            .coloredGroupsCount = _coloredGroupsCount,
                                            .duration = core->VisitSeconds()});
    // An event sent only for an early group leaves the threshold alone.
    if (isDue) _thresholdPercents += cPercentsBetweenEvents;
}

}  // namespace Tindra
