/*
 * Shows a single picture with its date and the state of its reward. The picture is bound once, and
 * the calls about visibility and logging are passed on to the inner match cell.
 */
#include "game/library/daily/ui_this_day_match_block.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/placement.h"
#include "frame/analytics/analytics_values.h"
#include "game/library/widgets/reward_label.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void UIThisDayMatchBlock::LinkWithData(const CellViewDataPtr& data) {
    // A second link ignores its data and only tells the cell that it is shown again.
    if (_initialized) return OnShown();
    const MatchViewDataPtr match = DataAs<MatchScrollData>(data)->Match();

    _refs.match.LinkWithData(
        std::make_shared<MatchScrollData>(match, BAScreenId::explore, BATabId::home_page, false));
    _refs.match.SetUIMatchContext(UIMatchContext::Daily, 0, 0);
    _refs.match.UpdateVisualSpawnMode(UIMatch::VisualMode::ShowCalendarIfPossible);
    // The height is fixed and the width follows the picture: an aspect of 1.5 makes the cell one
    // and a half times as wide as it is tall.
    Sized(_refs.match, Vec2(match->PreviewAspect, 1) * UIMatch::DefaultTexelHeightInWidget);
    _refs.calendar.SetDate(match->DateAsDaily);

    // `Show` stands first so that it runs for finished pictures too. The reward stays visible only
    // if `Show` returns true and the picture is unfinished; otherwise the claimed pill takes its
    // place.
    const bool isOnOffer = _refs.activeReward.Show(match->BaseDailyReward.get()) && !match->IsFinished();
    _refs.activeReward.GetObject().SetActive(isOnOffer);
    _refs.claimedReward.SetActive(!isOnOffer);
    _initialized = true;
}

void UIThisDayMatchBlock::OnShown() {
    _refs.match.OnShown();
}

void UIThisDayMatchBlock::OnHidden() {
    _refs.match.OnHidden();
}

void UIThisDayMatchBlock::LogOnBecameVisible() {
    _refs.match.LogOnBecameVisible();
}

void UIThisDayMatchBlock::HideDailyMatchVisual() const {
    GetObject().SetActive(false);
}

}  // namespace Tindra
