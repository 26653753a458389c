/*
 * Fills the two pages of My Works from the cached lists and takes a deleted picture out of both
 * the page's cells and the list behind it.
 */
#include "game/library/profile/my_works_scroll_controller.h"

#include "frame/analytics/analytics_values.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {
namespace {

using namespace Orvane;

MatchScrollPageDataPtr MakePage(CategoryViewDataPtr list, const char* tabId) {
    return std::make_shared<MatchScrollPageData>(std::move(list), UIMatchContext::Profile,
                                                 BAScreenId::my_work, tabId, true);
}

}  // namespace

void MyWorksScrollController::LinkWithProvider(IAppDataProvider& provider) {
    const MyWorkCategories& lists = provider.Matches()->CachedMyWorkCategories();
    _data = {MakePage(lists.InProgress, BATabId::in_progress), MakePage(lists.Finished, BATabId::finished)};
}

void MyWorksScrollController::DeleteMatch(const std::string& matchId) {
    // Ends at the first page that holds the picture; an unknown id changes nothing.
    for (int index = 0; index < DataCount(); ++index) {
        CellList& cells = _data[index]->GetScrollData();
        const int cell = IndexOfCell(cells, matchId);
        if (cell < 0) continue;
        cells.erase(cells.begin() + cell);

        CategoryViewData& list = *_data[index]->GetCategory();
        std::vector<MatchViewDataPtr> matches = list.Matches();
        std::erase_if(matches,
                      [&](const MatchViewDataPtr& match) { return match->MatchTypeID() == matchId; });
        // The tab counts and the placeholder read this list, so it must shrink before SelectPage
        // sets them off.
        list.SetManualMatches(std::move(matches));

        // If this tab is already selected, ShowWorkType returns early, so the refresh must still
        // follow here.
        SelectPage(index);
        return RefreshCurrentPage();
    }
}

}  // namespace Tindra
