/*
 * Passes the popup's id and name to analytics while `AppSinglePoint` has an instance, and
 * otherwise drops the report.
 */
#include "game/shared/views/popup_base.h"

#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_single_point.h"

namespace Tindra {

using namespace Orvane;

void PopupBase::LogOnShow() {
    // Unlike a click, a showing is reported even when the name is empty.
    if (AppSinglePoint::HasInstance()) OrvaneAnalytics::ShowPopup(_popupId, _popupName);
}

void PopupBase::LogButtonClicked(int buttonId) const {
    if (_popupName.empty() || !AppSinglePoint::HasInstance()) return;
    OrvaneAnalytics::PopupClicked(_popupId, buttonId, _popupName);
}

}  // namespace Tindra
