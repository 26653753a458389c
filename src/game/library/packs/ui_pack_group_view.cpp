/*
 * Takes the group out of the view's value and shows its name and packs in the paged grid.
 */
#include "game/library/packs/ui_pack_group_view.h"

#include "engine/ui/text.h"
#include "game/library/scrollers/pack_scroll_data.h"
#include "game/shared/scroller/meta_scroll_header.h"
#include "game/shared/scroller/page_scroll_controller.h"

namespace Tindra {

void UIPackGroupView::Show(const ViewData& data) {
    // Stored before the base class shows the screen, so `GroupData` is already current during that
    // call. A value of another type makes the cast throw.
    _groupData = data.value.has_value() ? std::any_cast<PackGroupDataPtr>(data.value) : nullptr;
    ScreenBase::Show(data);
    if (!_groupData) return;

    _refs.titleText.SetKey(_groupData->PackGroupId);
    _refs.scrollController.SetData(std::make_shared<PackGroupScrollPageData>(_groupData),
                                   _refs.header.GetSettings(), true, true, 0);
    _refs.header.LinkWithScroll(_refs.scrollController);
}

}  // namespace Tindra
