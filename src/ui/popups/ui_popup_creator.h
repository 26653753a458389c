// Builds system message popups from their messages, wires their buttons and queues them.
#pragma once

#include "engine/ui/popup/popup.h"
#include "ui/popups/popup_factory_interface.h"
#include "ui/popups/popup_message.h"

namespace Tindra {
class MatchViewData;
}

namespace Orvane {

// For a component of a popup that presents the daily picture.
class IDailyMatchBanner {
public:
    virtual ~IDailyMatchBanner() = default;
    virtual void SetDailyMatchData(std::shared_ptr<Tindra::MatchViewData> matchData) = 0;
};

class UIPopupCreator final : public Engine::Component {
public:
    using Action = IPopupFactory::Action;

    // Filled but not yet shown; null when there is no such template.
    static Engine::Popup* CreatePopup(const PopupMessage& message);
    // Reports the popup as shown even if it has to wait, or is dropped as a repeat of one in the queue.
    static void ShowPopup(Engine::Popup& popup, int popupID, const std::string& popupName);
    static void SubscribePopupEvents(Engine::Popup& popup, Action onButton1Clicked,
                                     Action onButton2Clicked = {});
    static void SubscribeToPopupCloseEvent(Engine::Popup& popup, Action onClosePopupButtonClicked);
    static void SetTimerToAutoHidePopup(Engine::Popup& popup, Engine::Seconds delay);
    static void LinkMatchToPopup(Engine::Popup& popup, std::shared_ptr<Tindra::MatchViewData> matchData);

    // The catalogue, in popup_catalogue.cpp.
    void CreateGdpr();
    void CreatePlayingFromOtherDevice();
    void CreateBan();
    void CreateNeedUpdate();
    void CreateCoffeeBreak();
    void CreateSaveSuccess();
    void CreateStoragePermission(Action onYes);
    void ChooseWhatToDoWithProfileOnSocialNetworkLink(Action linkThis, Action linkAnother, Action linkCancel);
    void ChooseWhatToDoWithProfileOnGamesPlatformLink(Action linkThis, Action linkAnother, Action linkCancel);
    void ChooseWhatToDoWithProfileOnGameCenterLink(Action linkThis, Action linkAnother, Action linkCancel);
    void CreateLeaveConfirmationPopup(Action confirm, Action cancel, float completePercent);
    void CreateRestartMatchConfirmationPopup(Action confirm, Action cancel);
    void CreateDeleteMatchConfirmationPopup(Action confirm, Action cancel);
    void CreatePrivacyPolicyUpdatePopup(Engine::CompletionSource<> taskCompletionSource);
    void CreateStreakProgressRecoveryPopup(Action onConfirm, Action onCancel);
    void CreateDailyMatchPopup(Engine::Sprite matchPreview, Action onConfirm, Action onCancel);

private:
    void OnCreate() override;
};

}  // namespace Orvane
