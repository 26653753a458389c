/*
 * Passes each request for a system popup on to one creator component and builds nothing itself.
 * The constructor makes a scene object to carry the creator and keeps it across scenes, and the
 * destructor takes that object down again. In between, a handle to the creator is the only state.
 * Each method tests it before the call, so a request that comes after the creator's end is dropped
 * and its actions are not called.
 */
#include "ui/popups/popup_factory.h"

#include "ui/popups/ui_popup_creator.h"

namespace Orvane {

PopupFactory::PopupFactory() {
    Engine::Object& object = Engine::Object::Create("popupFactory");
    // Without this a change of scene would destroy the object and its creator, and from then on
    // the handle would be empty and no popup would open.
    object.KeepAcrossScenes();
    _uiPopupCreator = object.Add<UIPopupCreator>();
}

PopupFactory::~PopupFactory() {
    // The object was made for the creator alone, so the whole of it goes, not just the component.
    // On quitting it may already be gone, which is what the test is for.
    if (_uiPopupCreator) _uiPopupCreator->GetObject().Destroy();
}

void PopupFactory::GenerateGdprPopup() {
    if (_uiPopupCreator) _uiPopupCreator->CreateGdpr();
}

void PopupFactory::GeneratePlayingFromOtherDevicePopup() {
    if (_uiPopupCreator) _uiPopupCreator->CreatePlayingFromOtherDevice();
}

void PopupFactory::GenerateBanPopup() {
    if (_uiPopupCreator) _uiPopupCreator->CreateBan();
}

void PopupFactory::GenerateNeedUpdatePopup() {
    if (_uiPopupCreator) _uiPopupCreator->CreateNeedUpdate();
}

void PopupFactory::GenerateCoffeeBreakPopup() {
    if (_uiPopupCreator) _uiPopupCreator->CreateCoffeeBreak();
}

void PopupFactory::GenerateSaveSuccessPopup() {
    if (_uiPopupCreator) _uiPopupCreator->CreateSaveSuccess();
}

void PopupFactory::GenerateStoragePermissionPopup(Action onYes) {
    if (_uiPopupCreator) _uiPopupCreator->CreateStoragePermission(onYes);
}

void PopupFactory::ChooseWhatToDoWithProfileOnSocialNetworkLink(Action linkThis, Action linkAnother,
                                                                Action linkCancel) {
    if (!_uiPopupCreator) return;
    _uiPopupCreator->ChooseWhatToDoWithProfileOnSocialNetworkLink(linkThis, linkAnother, linkCancel);
}

void PopupFactory::ChooseWhatToDoWithProfileOnGamesPlatformLink(Action linkThis, Action linkAnother,
                                                                Action linkCancel) {
    if (!_uiPopupCreator) return;
    _uiPopupCreator->ChooseWhatToDoWithProfileOnGamesPlatformLink(linkThis, linkAnother, linkCancel);
}

void PopupFactory::ChooseWhatToDoWithProfileOnGameCenterLink(Action linkThis, Action linkAnother,
                                                             Action linkCancel) {
    if (!_uiPopupCreator) return;
    _uiPopupCreator->ChooseWhatToDoWithProfileOnGameCenterLink(linkThis, linkAnother, linkCancel);
}

void PopupFactory::GenerateLeaveConfirmationPopup(Action confirm, Action cancel, float completePercent) {
    if (!_uiPopupCreator) return;
    // Goes through unscaled: despite the name, a half-finished match is 0.5, not 50.
    _uiPopupCreator->CreateLeaveConfirmationPopup(confirm, cancel, completePercent);
}

void PopupFactory::GenerateRestartMatchConfirmationPopup(Action confirm, Action cancel) {
    if (_uiPopupCreator) _uiPopupCreator->CreateRestartMatchConfirmationPopup(confirm, cancel);
}

void PopupFactory::GenerateDeleteMatchConfirmationPopup(Action confirm, Action cancel) {
    if (_uiPopupCreator) _uiPopupCreator->CreateDeleteMatchConfirmationPopup(confirm, cancel);
}

void PopupFactory::GeneratePrivacyPolicyUpdatePopup(Engine::CompletionSource<> taskCompletionSource) {
    if (_uiPopupCreator) _uiPopupCreator->CreatePrivacyPolicyUpdatePopup(taskCompletionSource);
}

}  // namespace Orvane
