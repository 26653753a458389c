/*
 * Runs the controls that unlink outside accounts. `CheckState` sets the visibility of the whole
 * group and raises an event, on which each button reads its own link state again. The callback of
 * an unlink calls `CheckState` once more, so the buttons follow the new state.
 */
#include "game/library/settings/unlink_controls.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/library/linking/account_requests.h"
#include "game/library/linking/link_checker.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {

using namespace Engine;

bool UnlinkSettingButton::UpdateVisuals() {
    // The false answer keeps this entry from holding its section open.
    GetObject().SetActive(false);
    return false;
}

void UnlinkSettingButton::OnCreate() {
    Keep(GetObject().Get<Button>().OnClick.Subscribe(
        [] { ViewManager::Instance()->StackView(ViewData::Unlink); }));
}

void UnlinkSettingsController::CheckState() {
    GetObject().SetActive(IsFacebookConnected() || IsGooglePlayConnected());
    OnMetaSettingsOpened.Raise();
}

void UnlinkAccountButton::OnCreate() {
    ButtonListenerBase::OnCreate();
    Keep(_unlinkSettings.OnMetaSettingsOpened.Subscribe([this] {
        ActivateUiButton(IsLinked());
        _canvasGroup.SetAlpha(IsLinked() ? 1 : 0);
    }));
}

void UnlinkAccountButton::OnClick() {
    // The state is asked for again at the tap, since it may have changed after the last event.
    if (!IsLinked()) return;
    // The callback captures `this` and may run after this method has returned, hence the `Guard`.
    UnlinkAccount(Orvane::SocialType::GetSocialTypeControlDefinition(_socialTypeToUnlink),
                  Guard([this] { _unlinkSettings.CheckState(); }));
}

bool UnlinkAccountButton::IsLinked() const {
    return LinkChecker::Instance()->IsSocialNetworkConnected(_socialTypeToUnlink);
}

}  // namespace Tindra
