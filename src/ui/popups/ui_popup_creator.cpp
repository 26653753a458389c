/*
 * Turns a message into a popup: the template is instantiated by name, then given its texts, logo,
 * closing rules, button colours and layout, and emblem. Creating does not show it. The button
 * actions, the close action and a delay for automatic hiding can then be attached, and showing
 * puts the popup in the queue and reports it to analytics. Missing style data leads to plain
 * colours and a warning instead of a failure.
 */
#include "ui/popups/ui_popup_creator.h"

#include "engine/log/logger.h"
#include "engine/ui/popup/popups.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"
#include "ui/canvas/ui_tindra_canvas_controller.h"
#include "ui/popups/popup_parts.h"
#include "ui/popups/popups_config_repository.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"UIPopupCreator"};

constexpr PopupButtonStyle cPlainStyle{PopupButtonStyleEnum::Default, Color::White(), Color::Black()};

// The order is that in which the templates list their labels. The notice has a single label, so it
// gets the message alone.
std::vector<std::string> TextsOf(const PopupMessage& message) {
    if (message.TemplateName == PopupsConfigRepository::popupNoButtons) return {message.Message};
    if (message.Button2Text.empty()) return {message.Title, message.Message, message.Button1Text};
    return {message.Title, message.Message, message.Button1Text, message.Button2Text};
}

PopupClosing ClosingOf(PopupAccessEnum mask) {
    // The last value is both bits together and more: 3 turns on all three ways, 1 only the back
    // key, 2 only the overlay, and 0 none of them.
    const bool all = mask == PopupAccessEnum::ClickContainer;
    return {.onBack = all || mask == PopupAccessEnum::BackButton,
            .onOverlay = all || mask == PopupAccessEnum::ClickOverlay,
            .onContainer = all};
}

PopupButtonStyle StyleOf(const PopupButtonStylesStaticData* table, PopupButtonStyleEnum id,
                         std::string_view side) {
    if (!table) return cPlainStyle;
    const auto styles = table->StylesList();
    const auto found = std::ranges::find(styles, id, &PopupButtonStyle::buttonStyleId);
    if (found != styles.end()) return *found;
    cLog.Warn("{0} popup button style cannot be found", side);
    // An unknown style gives the first in the table, and an empty table the plain one.
    return styles.empty() ? cPlainStyle : styles.front();
}

void ColorButtons(Object& popup, const PopupMessage& message) {
    const auto* table = DI::TryGet<PopupButtonStylesStaticData>();
    if (!table) cLog.Warn("Static data to set popup buttons style cannot be found");
    const PopupButtonStyle left = StyleOf(table, message.LeftButtonStyle, "Left");
    const PopupButtonStyle right = StyleOf(table, message.RightButtonStyle, "Right");
    if (auto* colors = popup.Find<UiPopupButtonColor>()) {
        colors->SetButtonsColor(left.buttonColor, right.buttonColor)
            .SetButtonTittlesColor(left.buttonTextColor, right.buttonTextColor);
    }
}

}  // namespace

void UIPopupCreator::OnCreate() {
    PopupsConfigRepository::RegisterTemplates();
}

Popup* UIPopupCreator::CreatePopup(const PopupMessage& message) {
    Tindra::UITindraCanvasController::SyncRefResolutionWithPopupCanvas();
    Popup* popup = Popups::Current().Create(message.TemplateName, message.HasHideOnButtonsFlag);
    if (!popup) return nullptr;

    // Many messages share a template, and none of them may crowd out another.
    popup->SetIdentifier(std::to_string(message.Id));
    popup->SetTexts(TextsOf(message));
    if (message.Logo) popup->SetSprites({message.Logo});
    // Replaces the closing rules as a whole, a delay included, so the timer has to be set after
    // this.
    popup->Closing() = ClosingOf(message.AccessorMask);

    Object& object = popup->GetObject();
    // Fetched without a test because each template has one; the parts below are searched for, as
    // the notice lacks them.
    object.Get<UiPopupForceCloser>().ShowCloseButton(message.ActivateCloseButton);
    ColorButtons(object, message);
    if (auto* layout = object.Find<UiPopupButtonLayout>()) layout->SetLayout(message.ButtonsLayout);
    if (auto* emblem = object.Find<UiPopupEmblem>()) emblem->Show(message.Emblem);
    return popup;
}

void UIPopupCreator::ShowPopup(Popup& popup, int popupID, const std::string& popupName) {
    Popups::Current().Enqueue(popup);
    // Reported on joining the queue, which may be before the popup appears.
    OrvaneAnalytics::ShowPopup(popupID, popupName);
}

void UIPopupCreator::SubscribePopupEvents(Popup& popup, Action onButton1Clicked, Action onButton2Clicked) {
    popup.SetEvents({std::move(onButton1Clicked), std::move(onButton2Clicked)});
}

void UIPopupCreator::SubscribeToPopupCloseEvent(Popup& popup, Action onClosePopupButtonClicked) {
    auto& closer = popup.GetObject().Get<UiPopupForceCloser>();
    // A visible button proves that the event exists, so the pointer below is used without a test.
    // CreatePopup decides the visibility and must have run first.
    if (!closer.IsCloseButtonVisible() || !onClosePopupButtonClicked) return;
    closer.Keep(closer.GetOnCloseButtonClickedEvent()->Subscribe(std::move(onClosePopupButtonClicked)));
}

void UIPopupCreator::SetTimerToAutoHidePopup(Popup& popup, Seconds delay) {
    popup.Closing().afterDelay = delay;
}

void UIPopupCreator::LinkMatchToPopup(Popup& popup, std::shared_ptr<Tindra::MatchViewData> matchData) {
    if (auto* banner = popup.GetObject().Find<IDailyMatchBanner>())
        banner->SetDailyMatchData(std::move(matchData));
}

}  // namespace Orvane
