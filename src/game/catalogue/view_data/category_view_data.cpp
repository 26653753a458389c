/*
 * Fills display lists with view data taken from a shared cache, so a picture that stands in
 * several lists is one object and an update through one list shows in all of them.
 */
#include "game/catalogue/view_data/category_view_data.h"

#include <algorithm>

namespace Tindra {

MatchViewDataPtr CategoryViewData::RegisterMatchDataInCache(const MatchData& matchData, MatchViewCache& cache,
                                                            const MatchInfoMaps& info) {
    // Indexing adds a null entry for an unknown id, which the next line fills.
    MatchViewDataPtr& viewData = cache[matchData.MatchTypeID];
    if (!viewData) viewData = std::make_shared<MatchViewData>(matchData.MatchTypeID);
    viewData->SyncWithValuesFromMatchData(matchData, info);
    return viewData;
}

void CategoryViewData::SyncWith(const std::vector<MatchData>& matches, MatchViewCache& cache,
                                const MatchInfoMaps& info, bool hidePaintedMatches) {
    HidePaintedMatches = hidePaintedMatches;
    // Only the list is emptied; the cache still holds the view data, with its progress and daily
    // marks.
    _matches.clear();
    AddMatches(matches, cache, info);
}

void CategoryViewData::AddMatches(const std::vector<MatchData>& matches, MatchViewCache& cache,
                                  const MatchInfoMaps& info) {
    for (const MatchData& match : matches) _matches.push_back(RegisterMatchDataInCache(match, cache, info));
}

void CategoryViewData::PutFirst(MatchViewDataPtr match) {
    // Compares pointers, which is enough while the cache gives one object per id. The parameter is
    // a copy, so the picture survives its removal from the list.
    std::erase(_matches, match);
    _matches.insert(_matches.begin(), std::move(match));
}

void CategoryViewData::SortMatches() {
    // Pictures of equal order keep the sequence in which they were added.
    std::ranges::stable_sort(_matches, {}, &MatchViewData::Order);
}

}  // namespace Tindra
