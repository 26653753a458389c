/*
 * Puts the seconds of a match's progress into a localized text.
 */
#include "game/shared/cells/spent_time_text.h"

#include <algorithm>
#include <cmath>

#include "data/localization/localization_manager.h"
#include "pdata/match_info.pb.h"

namespace Tindra {

std::string GetSpentTimeText(const pdata::MatchProgress& progress) {
    // Halves round to even by default: 90 and 150 seconds both give 2. 20 seconds give 0, which
    // becomes 1 below.
    const auto minutes = static_cast<int>(std::nearbyint(static_cast<float>(progress.spenttime()) / 60));
    return Orvane::LocalizationManager::GetText("match_completed_time_spent", std::max(minutes, 1));
}

}  // namespace Tindra
