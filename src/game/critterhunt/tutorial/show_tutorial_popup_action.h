// The tutorial action that shows one of the tutorial popup's cards until the end of its step.
#pragma once

#include "game/critterhunt/tutorial/tutorial_popup.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Tindra {

struct ShowTutorialPopupConfig final : Orvane::TutorialActionConfigT<class ShowTutorialPopupAction> {
    // Picks the content to show by its key in the popup. An id that matches no key leaves all the
    // contents inactive.
    int contentId = 0;

    void Read(Orvane::TutorialFields& fields) override { fields.Read("contentId", contentId); }
};

// Showing and hiding are two separate calls. The first hands the content's id to the UI manager,
// and the second names the popup by its type alone, so the action keeps no state between them.
class ShowTutorialPopupAction final : public Orvane::TutorialAction<ShowTutorialPopupConfig>,
                                      public Orvane::ICancelableAction {
public:
    explicit ShowTutorialPopupAction(Orvane::IUIManager& uiManager) : _uiManager(uiManager) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        co_await _uiManager.ShowPopupAsync<TutorialPopup>(TutorialPopupData{_config.contentId}, token);
    }
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override {
        return _uiManager.HidePopupAsync<TutorialPopup>(token);
    }

private:
    Orvane::IUIManager& _uiManager;
};

}  // namespace Tindra
