/*
 * Reports a popup's showings and button clicks to analytics. The show sender subscribes in
 * OnCreate and the button sender in its constructor; both read the id and name from the
 * PopupAnalyticId when the event comes. Nothing is sent while AppSinglePoint has no instance.
 */
#include "ui/analytics/popup_event_senders.h"

#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_single_point.h"
#include "ui/elements/ui_popup.h"

namespace Orvane {

void PopupEventSender::OnCreate() {
    Keep(GetObject().Get<UIPopup>().OnShowStartedEvent.Subscribe([this] { SendShowEvent(); }));
}

void PopupEventSender::SendShowEvent() const {
    if (!AppSinglePoint::HasInstance()) return;
    OrvaneAnalytics::ShowPopup(_popupAnalytic->PopupId(), _popupAnalytic->PopupName());
}

// The button is used only to subscribe; no reference to it is stored.
PopupButtonEventSender::PopupButtonEventSender(PopupAnalyticId& popupAnalytic, int buttonId,
                                               const UIButton& button)
    : _popupAnalytic(popupAnalytic), _buttonId(buttonId) {
    Keep(button.OnClick.Subscribe([this] { SendClickEvent(); }));
}

void PopupButtonEventSender::SendClickEvent() const {
    if (!AppSinglePoint::HasInstance()) return;
    OrvaneAnalytics::PopupClicked(_popupAnalytic->PopupId(), _buttonId, _popupAnalytic->PopupName());
}

}  // namespace Orvane
