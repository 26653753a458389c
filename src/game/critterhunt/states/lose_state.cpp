/*
 * Offers a restart or a revive when health has run out, and carries out the choice. Enter only
 * shows the popup; its callbacks start the rest in the state's own task scope. Both ways end in
 * GameplayState, with a payload that says whether to rebuild the level or keep it.
 */
#include "game/critterhunt/states/lose_state.h"

#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "frame/state_machine/state_machine.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/popups/lose_popup.h"
#include "game/critterhunt/states/gameplay_state.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"
#include "ui/elements/ui_manager_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

Task<> LoseState::Enter(CancellationToken token) {
    const LosePopupData choices{.OnRestartLevelClicked = [this] { RestartLevel(); },
                                .OnRestoreLevelClicked = [this] { _tasks.Start(RestoreLevel()); }};
    co_await _uiManager.ShowPopupAsync<LosePopup>(choices, token);
}

void LoseState::RestartLevel() {
    // The state changes only in the blackout's callback, so the screen is dark before the level is
    // torn down. GameplayState removes the blackout after the reload.
    UIFullscreenFade::Instance()->ShowBlackout(_tasks.Guard([this] {
        _tasks.Start(_stateMachine.GoTo<GameplayState>(GameplayStatePayload{GameplayStateType::Restart}));
    }));
}

Task<> LoseState::RestoreLevel() {
    // With this profile flag set, the revive is granted without showing an ad.
    if (DI::Get<IProfilesManager>()->GetNoRewardedAds()) co_return Revive();
    const bool isEarned =
        co_await DI::Get<IAdDisplayService>()->ShowPlacement(HogLoseReviveAdPresenterData{}, {});
    // An ad that does not earn its reward still ends the choice, with a restart.
    isEarned ? Revive() : RestartLevel();
}

void LoseState::Revive() {
    // Health is restored before play resumes, as `Ignore` reloads nothing that would refill it.
    _healthModel.RestoreHealth();
    _tasks.Start(_stateMachine.GoTo<GameplayState>(GameplayStatePayload{GameplayStateType::Ignore}));
}

}  // namespace Tindra
