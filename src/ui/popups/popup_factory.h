// The system message popups, from a creator that survives scene changes.
#pragma once

#include "engine/core/handle.h"
#include "ui/popups/popup_factory_interface.h"

namespace Orvane {

// Declared only, as the members that use it are defined in the .cpp, which includes the full
// class.
class UIPopupCreator;

// Once the creator is gone, as the game quits, every operation does nothing.
class PopupFactory final : public IPopupFactory {
public:
    // Makes a scene object with a creator of its own, so two factories would mean two creators.
    PopupFactory();
    // Ends the creator too, and with it the object that carried it.
    ~PopupFactory() override;

    void GenerateGdprPopup() override;
    void GeneratePlayingFromOtherDevicePopup() override;
    void GenerateBanPopup() override;
    void GenerateNeedUpdatePopup() override;
    void GenerateCoffeeBreakPopup() override;
    void GenerateSaveSuccessPopup() override;
    void GenerateStoragePermissionPopup(Action onYes) override;
    void ChooseWhatToDoWithProfileOnSocialNetworkLink(Action linkThis, Action linkAnother,
                                                      Action linkCancel) override;
    void ChooseWhatToDoWithProfileOnGamesPlatformLink(Action linkThis, Action linkAnother,
                                                      Action linkCancel) override;
    void ChooseWhatToDoWithProfileOnGameCenterLink(Action linkThis, Action linkAnother,
                                                   Action linkCancel) override;
    void GenerateLeaveConfirmationPopup(Action confirm, Action cancel, float completePercent) override;
    void GenerateRestartMatchConfirmationPopup(Action confirm, Action cancel) override;
    void GenerateDeleteMatchConfirmationPopup(Action confirm, Action cancel) override;
    void GeneratePrivacyPolicyUpdatePopup(Engine::CompletionSource<> taskCompletionSource) override;

private:
    // The component lives on its scene object and can go before the factory does, so this is
    // tested ahead of each use.
    Engine::Handle<UIPopupCreator> _uiPopupCreator;
};

}  // namespace Orvane
