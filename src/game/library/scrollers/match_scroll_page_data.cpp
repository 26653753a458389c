/*
 * Turns the pictures of a category or a pack into the cells of a page. The cells are built once,
 * in the constructor, so a page has to be made anew to apply the filter for finished pictures
 * again.
 */
#include "game/library/scrollers/match_scroll_page_data.h"

#include "data/configs/game_configs_accessor.h"
#include "frame/analytics/analytics_values.h"
#include "game/shared/cells/match_scroll_data.h"

namespace Tindra {
namespace {

using namespace Orvane;

CellViewDataPtr MakeCell(MatchViewDataPtr match, UIMatchContext context, const std::string& screenId,
                         const std::string& tabId, bool inMyWorks) {
    auto cell = std::make_shared<MatchScrollData>(std::move(match), screenId, tabId, inMyWorks);
    cell->MatchContext = context;
    return cell;
}

// A picture finished in this session stays until the next launch.
bool ShouldRemoveFromPage(const MatchViewData& match, bool removeFinished) {
    // All the conditions must hold, and the setting is off unless it equals 1. With 1, a picture
    // finished in an earlier session is dropped, while one whose id is in this session's set
    // stays.
    return removeFinished && match.IsFinished() &&
           GameConfigsAccessor::GetIntConstant("remove_finished_matches_from_gallery", 0) == 1 &&
           !GameConfigsAccessor::Instance()->MatchesPaintedThisSession.contains(match.MatchTypeID());
}

}  // namespace

// The base is initialized before the members, so the key is read from the data before the pointer
// is moved away.
MatchScrollPageData::MatchScrollPageData(CategoryViewDataPtr data, UIMatchContext context,
                                         const std::string& screenId, const std::string& tabId,
                                         bool inMyWorks)
    : PageViewData(data->CategoryLocKey()), _category(std::move(data)) {
    for (const MatchViewDataPtr& match : _category->Matches()) {
        if (ShouldRemoveFromPage(*match, _category->HidePaintedMatches)) continue;
        GetScrollData().push_back(MakeCell(match, context, screenId, tabId, inMyWorks));
    }
}

// Finished pictures are not filtered out here, and the pack's name takes the place of the tab's
// id.
PackScrollPageData::PackScrollPageData(const PackData& data)
    : PageViewData(data.InternalCategory->CategoryLocKey()) {
    for (const MatchViewDataPtr& match : data.InternalCategory->Matches()) {
        GetScrollData().push_back(
            MakeCell(match, UIMatchContext::Pack, BAScreenId::explore, data.PackName, false));
    }
}

}  // namespace Tindra
