/*
 * Shows a group's name over its row of packs and opens the group's screen on a click. Linking
 * stores the data, applies the colours and hands the page to the row's controller, which deals
 * with the tiles from there.
 */
#include "game/library/packs/ui_pack_group.h"

#include "engine/ui/text.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/widgets/detailed_scroll_rect.h"
#include "game/library/scrollers/one_colum_scroll_controller.h"
#include "game/library/scrollers/pack_scroll_data.h"
#include "game/shared/styles/ui_style.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {

using namespace Orvane;

// The group must not be null, because its id is read for the event's values.
void UIPackGroup::OpenView(const PackGroupDataPtr& group) {
    ViewManager::Instance()->StackView(
        {.viewName = ViewData::PackGroup,
         .value = group,
         .events = {{"screen_id", BAScreenId::explore}, {"tab_id", group->PackGroupId}}});
}

void UIPackGroup::LinkWithData(const CellViewDataPtr& data) {
    // Null data leaves the cell as it was, with its former group still clickable.
    if (!data) return;
    _groupData = DataAs<PackGroupScrollData>(data);
    _refs.scroll.VerticalVisibility = false;
    _refs.packNameText.SetKey(_groupData->GetTypeId());
    _refs.packNameText.SetColor(UIStyle::ColorForGroup(StyledColorGroup::DeSelectedColor));
    _refs.seeAllText.SetColor(UIStyle::ColorForGroup(StyledColorGroup::PureWhite));
    _refs.arrowImage.SetColor(UIStyle::ColorForGroup(StyledColorGroup::PureWhite));
    _refs.scrollController.SetData(_groupData->PageData());
}

void UIPackGroup::OnClick() {
    // Covers a click before the first link.
    if (!_groupData) return;
    OrvaneAnalytics::UserActivity(_groupData->GetTypeId(), BAUserActivityAction::action_open_pack_group);
    OpenView(_groupData->Data());
}

}  // namespace Tindra
