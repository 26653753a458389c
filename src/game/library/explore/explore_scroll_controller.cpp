/*
 * Turns the catalogue's pack groups into the tab's cells and, when there is a header, reserves the
 * first cell for it. `LinkWithProvider` builds the list of cells, and the two overrides then treat
 * index 0 as the header's place and leave the rest to the base class.
 */
#include "game/library/explore/explore_scroll_controller.h"

#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/scrollers/pack_scroll_data.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {

using namespace Engine;

ExploreScrollController::ExploreScrollController(RecyclingList& scroller, OneColumSettings settings,
                                                 Handle<MetaScrollHeader> header)
    : OneColumScrollController(scroller, std::move(settings)), _header(std::move(header)) {}

void ExploreScrollController::LinkWithProvider(IAppDataProvider& provider) {
    CellList cells;
    if (_header) {
        // An empty cell holds index 0 for the header, so the first pack group that is shown gets
        // index 1. Without it that group would be replaced by the placeholder.
        cells.push_back(std::make_shared<CellViewData>());
        const bool hasDaily = provider.DailyMatchesProvider()->IsDailyWidgetEnabled();
        const HeaderSettings heights = hasDaily ? cHeaderWithDaily : cHeaderWithoutDaily;
        // Set before `SetData`, because `GetCellViewSize` reads the maximum as the size of cell 0.
        // The minimum goes first here, unlike in `HeaderSettings`.
        _header->SetSettings(heights.minHeight, heights.maxHeight);
    }
    for (const PackGroupDataPtr& group : provider.Matches()->PackGroups()) {
        if (!group->Packs.empty()) cells.push_back(std::make_shared<PackGroupScrollData>(group));
    }
    SetData(std::make_shared<PageViewData>(FeatureTabKeys::cExplore, std::move(cells)));
    if (_header) _header->LinkWithScroll(*this);
}

float ExploreScrollController::GetCellViewSize(RecyclingList& list, int dataIndex) {
    if (dataIndex == 0 && _header) return _header->GetSettings().maxHeight;
    return OneColumScrollController::GetCellViewSize(list, dataIndex);
}

CellView& ExploreScrollController::GetCellView(RecyclingList& list, int dataIndex) {
    if (dataIndex != 0 || !_header) return OneColumScrollController::GetCellView(list, dataIndex);
    // Kept because `GetHeaderPlaceholder` hands it out; until cell 0 has been asked for, that
    // handle is empty.
    _headerPlaceholder = list.GetCellView(MetaTemplates::cHeaderCell).GetObject().Get<HeaderPlaceholder>();
    _headerPlaceholder->Connect(*this);
    return *_headerPlaceholder;
}

}  // namespace Tindra
