// Every system message: its words, its look and what its buttons do.
#include "data/localization/composite_format.h"
#include "engine/core/runtime.h"
#include "engine/log/logger.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_settings.h"
#include "frame/storage/app_storage.h"
#include "platform/opener.h"
#include "ui/popups/popups_config_repository.h"
#include "ui/popups/ui_popup_creator.h"

namespace Orvane {

using namespace Engine;

namespace {

namespace Template = PopupsConfigRepository;
using Action = IPopupFactory::Action;

const Logger cLog{"UIPopupCreator"};

// The saved notice uses the template without buttons, so a timer takes it down.
constexpr Seconds cSavedNoticeDuration = 2s;

// The id and name identify the message in analytics and when it is shown. The name isn't always
// the stem of the text keys: popup_ban_name is shown with the texts of popup_ban.
struct Identity {
    int id;
    const char* name;
    int priority;
};

// Sets no texts or button styles, so the fields left out keep their defaults until the caller
// fills them in.
PopupMessage Named(const Identity& identity, const char* templateName, PopupEmblem emblem = {}) {
    return {.Id = identity.id,
            .Name = identity.name,
            .Priority = identity.priority,
            .TemplateName = templateName,
            .Emblem = std::move(emblem)};
}

// The keys of a message's texts share a stem.
PopupMessage Statement(const Identity& identity, const std::string& stem, PopupEmblem emblem,
                       const char* button = "_button") {
    PopupMessage message = Named(identity, Template::popupOneButton, std::move(emblem));
    // From the stem popup_gdpr come popup_gdpr_title, popup_gdpr_message and popup_gdpr_button.
    message.Title = stem + "_title";
    message.Message = stem + "_message";
    message.Button1Text = stem + button;
    return message;
}

// Starts as a Statement and then swaps in the template with two buttons. The name serves as the
// stem here, so popup_match_leave needs texts under popup_match_leave_button_yes and
// popup_match_leave_button_cancel. The right button gets the Important style; a caller whose main
// choice is on the left has to change that.
PopupMessage Question(const Identity& identity, PopupEmblem emblem, const char* first = "_button_yes",
                      const char* second = "_button_cancel") {
    PopupMessage message = Statement(identity, identity.name, std::move(emblem), first);
    message.TemplateName = Template::popupTwoButtons;
    message.Button2Text = message.Name + second;
    message.RightButtonStyle = PopupButtonStyleEnum::Important;
    return message;
}

// Copies the id and name into the closure, because the message is usually a local that is gone by
// the time of the click. The click is reported before the action runs, since the action may quit
// the app. An empty action still gives a handler that reports.
Action Reported(const PopupMessage& message, int buttonId, Action action) {
    return [id = message.Id, name = message.Name, buttonId, action = std::move(action)] {
        OrvaneAnalytics::PopupClicked(id, buttonId, name);
        if (action) action();
    };
}

// Expects texts that are already localized. If no popup could be made, it returns at once and none
// of the actions will run. The handlers are attached before the popup is shown, so that no click
// can come ahead of them.
void Present(const PopupMessage& localized, Action first, Action second = {}, Action close = {}) {
    Popup* popup = UIPopupCreator::CreatePopup(localized);
    if (!popup) return;
    UIPopupCreator::SubscribePopupEvents(*popup, std::move(first), std::move(second));
    UIPopupCreator::SubscribeToPopupCloseEvent(*popup, std::move(close));
    UIPopupCreator::ShowPopup(*popup, localized.Id, localized.Name);
}

// For messages with a single button, reported as button 0. A click is sent to analytics, then
// logged, then acted on.
void Tell(const PopupMessage& message, const char* logLine, Action action = {}) {
    Present(Localized(message), Reported(message, 0, [logLine, action = std::move(action)] {
                cLog.Info("{0}", logLine);
                if (action) action();
            }));
}

// Takes a message that is already localized, so a caller can fill in its text first. The buttons
// are reported as 0 and 1 and the close event as 2, even when no close action is given.
void Ask(const PopupMessage& localized, Action first, Action second, Action close = {}) {
    Present(localized, Reported(localized, 0, std::move(first)), Reported(localized, 1, std::move(second)),
            Reported(localized, 2, std::move(close)));
}

// Linking this profile is the first button and linking another the second, while cancelling is
// left to the close button, which is why that is switched on.
void AskAboutLink(const Identity& identity, Action linkThis, Action linkAnother, Action linkCancel) {
    PopupMessage message = Question(identity, {"account-switch"}, "_button_this", "_button_another");
    message.ActivateCloseButton = true;
    Ask(Localized(message), std::move(linkThis), std::move(linkAnother), std::move(linkCancel));
}

// A refusal comes through the close event and not through a second button, so it is reported as 1
// here, where Ask reports a close as 2. The mask is assigned outright, replacing whatever the
// message had.
void Offer(PopupMessage message, Action onConfirm, Action onCancel) {
    message.AccessorMask = PopupAccessEnum::ClickOverlay;
    message.ActivateCloseButton = true;
    Present(Localized(message), Reported(message, 0, std::move(onConfirm)), {},
            Reported(message, 1, std::move(onCancel)));
}

void Quit() {
    Runtime::Current().RequestQuit();
}

}  // namespace

void UIPopupCreator::CreateGdpr() {
    Tell(Statement({100, "popup_gdpr", 96}, "popup_gdpr", {"chart-bar"}), "GDPR is clicked",
         [] { AppStorage::Add(PlayerPrefsKeys::KeyGdprAccepted, "0"); });
}

void UIPopupCreator::CreatePlayingFromOtherDevice() {
    Tell(Statement({200, "popup_other_device", 97}, "popup_other_device", {"cellphone-link"}),
         "Playing from other device is clicked", Quit);
}

void UIPopupCreator::CreateBan() {
    Tell(Statement({300, "popup_ban_name", 98}, "popup_ban", {"lock", Theme::cRose}), "BAN is confirmed",
         Quit);
}

void UIPopupCreator::CreateNeedUpdate() {
    PopupMessage message = Statement({400, "popup_update", 99}, "popup_update", {"download", Theme::cGreen});
    // The one message in the catalogue that clears this flag. Its action opens the store's address
    // and leaves the app running, unlike those that quit.
    message.HasHideOnButtonsFlag = false;
    Tell(message, "Need update is confirmed",
         [] { Platform::Get<Platform::IOpener>().OpenUrl(AppSettings::Instance().AppStoreURL()); });
}

// Has no action of its own, so a click is only reported and logged.
void UIPopupCreator::CreateCoffeeBreak() {
    Tell(Statement({500, "popup_break", 100}, "popup_break", {"coffee", Theme::cGold}),
         "Coffee break is confirmed");
}

void UIPopupCreator::CreateSaveSuccess() {
    // Built with Named because it has no title or buttons, and its text key is the bare name
    // without the _message ending.
    PopupMessage message = Named({800, "popup_picture_was_saved", 8}, Template::popupNoButtons);
    message.Message = "popup_picture_was_saved";
    // Goes around Present, as there are no clicks to subscribe to. The timer is set before the
    // popup is shown, and neither happens if the popup couldn't be made.
    if (Popup* popup = CreatePopup(Localized(message))) {
        SetTimerToAutoHidePopup(*popup, cSavedNoticeDuration);
        ShowPopup(*popup, message.Id, message.Name);
    }
}

// The button texts are swapped against the usual Question: cancel is on the left and yes on the
// right, under the Important style. That is why onYes is passed as the second action. It is
// reported as button 0, and the cancel button has no handler, so it reports nothing.
void UIPopupCreator::CreateStoragePermission(Action onYes) {
    cLog.Info("Create Storage");
    const PopupMessage message =
        Question({900, "popup_storage_permission", 9}, {"folder-image"}, "_button_cancel", "_button_yes");
    Present(Localized(message), {}, Reported(message, 0, std::move(onYes)));
}

void UIPopupCreator::ChooseWhatToDoWithProfileOnSocialNetworkLink(Action linkThis, Action linkAnother,
                                                                  Action linkCancel) {
    AskAboutLink({600, "popup_link_fb", 10}, std::move(linkThis), std::move(linkAnother),
                 std::move(linkCancel));
}

void UIPopupCreator::ChooseWhatToDoWithProfileOnGamesPlatformLink(Action linkThis, Action linkAnother,
                                                                  Action linkCancel) {
    AskAboutLink({700, "popup_link_gp", 11}, std::move(linkThis), std::move(linkAnother),
                 std::move(linkCancel));
}

void UIPopupCreator::ChooseWhatToDoWithProfileOnGameCenterLink(Action linkThis, Action linkAnother,
                                                               Action linkCancel) {
    AskAboutLink({1100, "popup_link_gc", 10}, std::move(linkThis), std::move(linkAnother),
                 std::move(linkCancel));
}

void UIPopupCreator::CreateLeaveConfirmationPopup(Action confirm, Action cancel, float completePercent) {
    // Localized before anything else, because the percentage has to go into the translated text
    // and not into its key.
    PopupMessage message = Localized(Question({1000, "popup_match_leave", 9}, {"palette"}));
    message.TemplateName = Template::popupTwoButtonsLogo;
    // The argument is a fraction: 0.5 becomes 50.0%, with one decimal. It isn't clamped, so 1.2
    // would read 120.0%.
    const std::string percent = fmt::format("<color=#639B83>{0:.1f}%</color>", completePercent * 100);
    message.Message = CompositeFormat(message.Message, {percent});
    Ask(message, std::move(confirm), std::move(cancel));
}

void UIPopupCreator::CreateRestartMatchConfirmationPopup(Action confirm, Action cancel) {
    Ask(Localized(Question({2000, "popup_match_restart", 9}, {"replay", Theme::cGold})), std::move(confirm),
        std::move(cancel));
}

void UIPopupCreator::CreateDeleteMatchConfirmationPopup(Action confirm, Action cancel) {
    Ask(Localized(Question({2100, "popup_match_delete", 9}, {"delete", Theme::cRose})), std::move(confirm),
        std::move(cancel));
}

// Someone awaits the player's consent through this source, and only the first button completes it;
// no handler is given for a second button or a close. The click isn't wrapped in Reported, so it
// sends no analytics event from here.
void UIPopupCreator::CreatePrivacyPolicyUpdatePopup(CompletionSource<> taskCompletionSource) {
    PopupMessage message =
        Named({5300, "privacy_policy_update", 100}, Template::PrivacyPolicyUpdatePopup, {"security"});
    // The keys are written out because they don't follow the endings that Statement adds: the
    // message ends in _description and the button in _accept_button.
    message.Title = "privacy_policy_update_title";
    message.Message = "privacy_policy_update_description";
    message.Button1Text = "privacy_policy_accept_button";
    message.LeftButtonStyle = PopupButtonStyleEnum::Important;
    Present(Localized(message), [taskCompletionSource] { taskCompletionSource.TrySetResult(); });
}

void UIPopupCreator::CreateStreakProgressRecoveryPopup(Action onConfirm, Action onCancel) {
    PopupMessage message = Statement({3001, "popup_daily_match_recovery", 100}, "popup_daily_match_recovery",
                                     {"fire", Theme::cGold}, "_button_confirm");
    message.Button2Text = "popup_daily_match_recovery_button_reject";
    Offer(std::move(message), std::move(onConfirm), std::move(onCancel));
}

void UIPopupCreator::CreateDailyMatchPopup(Sprite matchPreview, Action onConfirm, Action onCancel) {
    PopupMessage message =
        Statement({3000, "popup_daily_match", 100}, "popup_daily_match", {}, "_button_confirm");
    // Replaces the template that Statement chose, as this message shows the match preview as its
    // logo and has an empty emblem.
    message.TemplateName = Template::popupOneButtonLogo;
    message.Logo = std::move(matchPreview);
    Offer(std::move(message), std::move(onConfirm), std::move(onCancel));
}

}  // namespace Orvane
