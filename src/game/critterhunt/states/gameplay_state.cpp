/*
 * Brings a level into play, whether it is freshly loaded, restarted or resumed after a revive.
 * Enter blocks input and starts the music, has PrepareLevelAsync do what the payload asks, runs
 * the bone booster command for the level start, and only then gives input back. A failed load
 * skips those last two steps and leaves through the level manager.
 */
#include "game/critterhunt/states/gameplay_state.h"

#include "engine/log/logger.h"
#include "game/critterhunt/audio/music_service.h"
#include "game/critterhunt/boosters/try_use_bone_booster_sequence_at_level_start_command.h"
#include "game/critterhunt/input/game_interaction_service.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"

namespace Tindra {

using namespace Engine;

namespace {

const Logger cLog{"GameplayState"};

}  // namespace

Task<> GameplayState::Enter(GameplayStatePayload payload, CancellationToken token) {
    _interaction.DisableInteraction();
    _musicService.StartGameplayMusic();
    try {
        co_await PrepareLevelAsync(payload, token);
    } catch (const OperationCancelled&) {
        // Cancellation is not a failed load, so it passes on without a log entry or a return to
        // the main screen. This handler has to stand before the general one.
        throw;
    } catch (const std::exception&) {
        cLog.Error("The level did not load: {0}", Describe(std::current_exception()));
        co_return _levelManager.ReturnToMeta();
    }
    co_await _commandExecutor.ExecuteAsync<TryUseBoneBoosterSequenceAtLevelStartCommand>();
    _interaction.EnableInteraction();
}

Task<> GameplayState::PrepareLevelAsync(GameplayStatePayload payload, CancellationToken token) {
    // `Ignore` matches neither branch, so a revived player keeps the view, the HUD and the items
    // already found.
    if (payload.Type == GameplayStateType::Load) {
        co_await _levelManager.LoadLevel(payload.LevelId, token);
    } else if (payload.Type == GameplayStateType::Restart) {
        co_await _levelManager.RestartLevel(token);
        // LoseState put the blackout up before asking for the restart. It is lifted only once the
        // new level stands, which hides the release and rebuild.
        UIFullscreenFade::Instance()->RemoveBlackout(nullptr);
    }
}

}  // namespace Tindra
