/*
 * Switches the popup's contents so that only the one whose id Initialize stored is active, and
 * none after a hide.
 */
#include "game/critterhunt/tutorial/tutorial_popup.h"

namespace Tindra {

using namespace Engine;

Task<> TutorialPopup::OnShowStartedAsync(CancellationToken token) {
    co_await UIPopupT::OnShowStartedAsync(token);
    ShowActiveContentOnly();
}

Task<> TutorialPopup::OnHideCompleteAsync(CancellationToken token) {
    co_await UIPopupT::OnHideCompleteAsync(token);
    // Follows the base class's hide step, so the card is not emptied before that is done. An empty
    // id equals no key.
    _activeContentId.reset();
    ShowActiveContentOnly();
}

void TutorialPopup::ShowActiveContentOnly() const {
    for (const auto& [id, content] : _contents) content->SetActive(id == _activeContentId);
}

}  // namespace Tindra
