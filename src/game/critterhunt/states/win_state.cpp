/*
 * Celebrates a won level and then leaves it. Enter announces the result, silences the music,
 * blocks input and takes the popup through its show, wait and hide steps in turn. The departure is
 * started as a separate task, so Enter can finish without waiting for the ad.
 */
#include "game/critterhunt/states/win_state.h"

#include "frame/locator/di.h"
#include "game/critterhunt/audio/music_service.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/input/game_interaction_service.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/popups/win_popup.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "ui/elements/ui_manager_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// Runs between the popup's two animations, so the popup is on screen for longer than this.
constexpr Seconds cCelebration = 3s;

}  // namespace

Task<> WinState::Enter(CancellationToken token) {
    _broker.Publish(LevelEndMsg{.Success = true});
    _musicService.StopGameplayMusic();
    _interaction.DisableInteraction();

    const Handle<WinPopup> popup = co_await _uiManager.ShowPopupAsync<WinPopup>(token);
    co_await popup->PlayPostShowAnimation(token);
    co_await Delay(cCelebration, token);
    co_await NextFrame(token);
    co_await popup->PlayPreHideAnimation(token);
    co_await NextFrame(token);
    co_await _uiManager.HidePopupAsync<WinPopup>(token);

    _interaction.EnableInteraction();
    _tasks.Start(MoveToLobbyAsync());
}

Task<> WinState::MoveToLobbyAsync() {
    // The result of the ad is ignored: the level is left either way, but only after the placement
    // has ended.
    co_await DI::Get<IAdDisplayService>()->ShowPlacement(HogMatchStopAdPresenterData{}, {});
    _levelManager.ReturnToMeta();
}

}  // namespace Tindra
