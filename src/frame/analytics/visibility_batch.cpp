#include "frame/analytics/visibility_batch.h"

#include <algorithm>
#include <array>

#include "frame/analytics/analytics_names.h"
#include "frame/time/time_data.h"

namespace Orvane {
namespace {

constexpr std::size_t cBatchSize = 4;
constexpr std::uint32_t cCooldownSeconds = 5;

constexpr std::array cNameKeys{BAParam::level_name, BAParam::level_name1, BAParam::level_name2,
                               BAParam::level_name3};
constexpr std::array cExtraKeys{BAParam::extra, BAParam::extra1, BAParam::extra2, BAParam::extra3};

}  // namespace

bool VisibilityBatch::IsFull() const {
    return _entries.size() >= cBatchSize;
}

bool VisibilityBatch::Holds(const std::string& matchId) const {
    return std::ranges::find(_entries, matchId, &VisibleEntry::MatchID) != _entries.end();
}

// The difference is unsigned, so a clock that was set back ends the cool-down.
void VisibilityBatch::Add(VisibleEntry entry) {
    const std::uint32_t now = TimeData::UnixTimeNow();
    const auto [acceptedAt, isFirstTime] = _acceptedAt.try_emplace(entry.MatchID, now);
    if (!isFirstTime && now - acceptedAt->second < cCooldownSeconds) return;
    acceptedAt->second = now;
    _entries.push_back(std::move(entry));
}

AnalyticsMap VisibilityBatch::TakeInto(AnalyticsMap parameters) {
    const auto entries = std::exchange(_entries, {});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        parameters[cNameKeys.at(i)] = entries[i].MatchID;
        parameters[cExtraKeys.at(i)] = entries[i].MatchData;
    }
    return parameters;
}

}  // namespace Orvane
