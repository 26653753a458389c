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

bool WasFinishedEarlier(const MatchViewData& match) {
    return match.IsFinished() &&
           !GameConfigsAccessor::Instance()->MatchesPaintedThisSession.contains(match.MatchTypeID());
}

}  // namespace

MatchScrollPageData::MatchScrollPageData(CategoryViewDataPtr data, UIMatchContext context,
                                         const std::string& screenId, const std::string& tabId,
                                         bool inMyWorks)
    : PageViewData(data->CategoryLocKey()), _category(std::move(data)) {
    const bool removeFinished =
        _category->HidePaintedMatches &&
        GameConfigsAccessor::GetIntConstant("remove_finished_matches_from_gallery", 0) == 1;
    for (const MatchViewDataPtr& match : _category->Matches()) {
        if (removeFinished && WasFinishedEarlier(*match)) continue;
        GetScrollData().push_back(MakeCell(match, context, screenId, tabId, inMyWorks));
    }
}

PackScrollPageData::PackScrollPageData(const PackData& data)
    : PageViewData(data.InternalCategory->CategoryLocKey()) {
    for (const MatchViewDataPtr& match : data.InternalCategory->Matches()) {
        GetScrollData().push_back(
            MakeCell(match, UIMatchContext::Pack, BAScreenId::explore, data.PackName, false));
    }
}

}  // namespace Tindra
