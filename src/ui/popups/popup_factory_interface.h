// Opens the system message popups, which speak of the application itself rather than of the game.
#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/tasks/completion_source.h"

namespace Orvane {

// Popups outlive scenes, so a component wraps the actions that it passes in `Guard`. Any may be empty.
class IPopupFactory {
public:
    using Action = std::function<void()>;

    virtual ~IPopupFactory() = default;

    virtual void GenerateGdprPopup() = 0;
    // The button of these two quits.
    virtual void GeneratePlayingFromOtherDevicePopup() = 0;
    virtual void GenerateBanPopup() = 0;
    // Stays for good; its button opens the store.
    virtual void GenerateNeedUpdatePopup() = 0;
    virtual void GenerateCoffeeBreakPopup() = 0;
    virtual void GenerateSaveSuccessPopup() = 0;
    virtual void GenerateStoragePermissionPopup(Action onYes) = 0;

    virtual void ChooseWhatToDoWithProfileOnSocialNetworkLink(Action linkThis, Action linkAnother,
                                                              Action linkCancel) = 0;
    virtual void ChooseWhatToDoWithProfileOnGamesPlatformLink(Action linkThis, Action linkAnother,
                                                              Action linkCancel) = 0;
    virtual void ChooseWhatToDoWithProfileOnGameCenterLink(Action linkThis, Action linkAnother,
                                                           Action linkCancel) = 0;

    // The completion is a fraction from 0 to 1.
    virtual void GenerateLeaveConfirmationPopup(Action confirm, Action cancel, float completePercent) = 0;
    virtual void GenerateRestartMatchConfirmationPopup(Action confirm, Action cancel) = 0;
    virtual void GenerateDeleteMatchConfirmationPopup(Action confirm, Action cancel) = 0;
    // The source is completed when the player accepts.
    virtual void GeneratePrivacyPolicyUpdatePopup(Engine::CompletionSource<> taskCompletionSource) = 0;

    // The game offers neither of these: asking for them shows nothing.
    virtual void GenerateCustomPopup() {}
    virtual void GenerateDailyMatchPopup(Engine::Sprite /*matchPreview*/, Action /*onConfirm*/,
                                         Action /*onCancel*/) {}
};

}  // namespace Orvane
