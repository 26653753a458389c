// Gathers the pictures or levels that came into view, so that several go out in one event.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/analytics/analytic_tracker.h"

namespace Orvane {

struct VisibleEntry {
    std::string MatchID;
    int MatchData = 0;
};

class VisibilityBatch final {
public:
    bool IsEmpty() const { return _entries.empty(); }
    bool IsFull() const;
    bool Holds(const std::string& matchId) const;

    // Leaves out an entry that was accepted less than five seconds ago.
    void Add(VisibleEntry entry);

    // Empties the batch into the parameters, as "level_name" and "extra", "level_name1" and "extra1"...
    AnalyticsMap TakeInto(AnalyticsMap parameters);

private:
    std::vector<VisibleEntry> _entries;
    std::unordered_map<std::string, std::uint32_t> _acceptedAt;
};

}  // namespace Orvane
