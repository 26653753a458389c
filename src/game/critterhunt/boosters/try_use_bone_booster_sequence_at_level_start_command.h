// Throws the bones on an untouched level, once the player has been shown what they do.
#pragma once

#include "frame/commands/command_executor.h"
#include "game/critterhunt/boosters/use_bone_booster_sequence_command.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "ui/tutorial/tutorial_constants.h"
#include "ui/tutorial/tutorial_service_interface.h"

namespace Tindra {

// The conditions live here, while UseBoneBoosterSequenceCommand decides how many bones to throw.
class TryUseBoneBoosterSequenceAtLevelStartCommand final : public Orvane::IAsyncCommand {
public:
    TryUseBoneBoosterSequenceAtLevelStartCommand(Orvane::ICommandExecutor& commandExecutor,
                                                 Orvane::ITutorialService& tutorialService,
                                                 IHogPlayerProgressProvider& progressProvider)
        : _commandExecutor(commandExecutor),
          _tutorialService(tutorialService),
          _progressProvider(progressProvider) {}

    // A plain function, not a coroutine: the checks run during the call, and the task of the
    // sequence is handed straight back to the caller.
    Engine::Task<> ExecuteAsync(Engine::CancellationToken) override {
        const auto& [levelIndex, progress] = _progressProvider.GetHogLevelData();
        const bool knowsBones =
            _tutorialService.IsMainTutorialCompleted() &&
            _tutorialService.IsTutorialCompleted(Orvane::TutorialConstants::BONE_TUTORIAL_ID);
        // A highlighted pet counts as a touch too, so a level where only a hint was used gets no
        // throws.
        const bool isUntouched = progress.FoundPetIds.empty() && progress.HighlightedPetIds.empty();
        // The level with index 0 is left out even when both tutorials are complete.
        if (!knowsBones || levelIndex == 0 || !isUntouched) return {};
        // The default data leaves both flags false, so the widget is shown before the throws and
        // hidden after them.
        return _commandExecutor.ExecuteAsync<UseBoneBoosterSequenceCommand>(UseBoneBoostersData{});
    }

private:
    Orvane::ICommandExecutor& _commandExecutor;
    Orvane::ITutorialService& _tutorialService;
    IHogPlayerProgressProvider& _progressProvider;
};

}  // namespace Tindra
