// One list of pictures as a page shows it: a category, a pack, a month of the calendar or a part of My Works.
#pragma once

#include <unordered_map>
#include <vector>

#include "game/catalogue/view_data/match_view_data.h"

namespace Tindra {

using MatchViewCache = std::unordered_map<std::string, MatchViewDataPtr>;

class CategoryViewData final {
public:
    explicit CategoryViewData(std::string locKey) : _categoryLocKey(std::move(locKey)) {}

    // The cache's view data of the picture, made if need be, and brought up to date.
    static MatchViewDataPtr RegisterMatchDataInCache(const MatchData& matchData, MatchViewCache& cache,
                                                     const MatchInfoMaps& info);

    const std::string& CategoryLocKey() const { return _categoryLocKey; }
    // In display order.
    const std::vector<MatchViewDataPtr>& Matches() const { return _matches; }

    void SyncWith(const std::vector<MatchData>& matches, MatchViewCache& cache, const MatchInfoMaps& info,
                  bool hidePaintedMatches);
    void AddMatches(const std::vector<MatchData>& matches, MatchViewCache& cache, const MatchInfoMaps& info);
    // Lists the picture first, and nowhere else.
    void PutFirst(MatchViewDataPtr match);
    // By ascending order, which is the reverse of the library's.
    void SortMatches();
    void SetManualMatches(std::vector<MatchViewDataPtr> matches) { _matches = std::move(matches); }

    // The list's pages may leave out finished pictures.
    bool HidePaintedMatches = false;
    std::vector<MatchViewDataPtr> DebugOnlyMatches;

private:
    std::string _categoryLocKey;
    std::vector<MatchViewDataPtr> _matches;
};

using CategoryViewDataPtr = std::shared_ptr<CategoryViewData>;

}  // namespace Tindra
