/*
 * StartTutorialAsync notes the running id and wraps RunAsync, which makes the script, awaits its
 * steps one after another and raises the events around them. Completion goes through
 * CompleteTutorial into the flags, where IsTutorialCompleted looks for it.
 */
#include "ui/tutorial/tutorial_service.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/tasks/waits.h"
#include "ui/tutorial/tutorial_constants.h"
#include "ui/tutorial/tutorial_factory.h"

namespace Orvane {

using namespace Engine;

bool TutorialService::IsTutorialEnabled() const {
    return GameConfigsAccessor::Instance()->IsHogTutorialEnabled();
}

bool TutorialService::IsMainTutorialCompleted() const {
    return IsTutorialCompleted(TutorialConstants::MAIN_TUTORIAL_ID);
}

Task<> TutorialService::StartMainTutorial(CancellationToken token) {
    return StartTutorialAsync(TutorialConstants::MAIN_TUTORIAL_ID, token);
}

Task<> TutorialService::StartTutorialAsync(std::string tutorialId, CancellationToken token) {
    _currentScriptId = tutorialId;
    const bool wasCancelled = co_await SuppressCancellation(RunAsync(tutorialId, token));
    // Left in place after a cancelled run, and after one that throws, since the await then leaves
    // the method before this line. The tutorial therefore still counts as not completed.
    if (!wasCancelled) _currentScriptId.reset();
}

Task<> TutorialService::RunAsync(std::string tutorialId, CancellationToken token) {
    const bool isMain = tutorialId == TutorialConstants::MAIN_TUTORIAL_ID;
    const auto script = co_await _tutorialFactory.CreateAsync(tutorialId, token);
    OnTutorialScriptStarted.Raise(tutorialId);
    if (!isMain) CompleteTutorial(tutorialId);

    for (const auto& step : script->Steps()) {
        const TutorialStepData data{step->Id(), tutorialId};
        OnTutorialStepStarted.Raise(data);
        co_await step->RunStep(token);
        // A step may return normally on a cancelled token. Without this check it would be
        // announced as completed and the next one would start.
        token.ThrowIfCancelled();
        OnTutorialStepCompleted.Raise(data);
    }

    OnTutorialScriptCompleted.Raise(tutorialId);
    if (isMain) CompleteTutorial(tutorialId);
}

bool TutorialService::IsTutorialCompleted(const std::string& tutorialId) const {
    // An empty optional differs from any id, so the flags alone decide while no id is noted.
    return tutorialId != _currentScriptId && _flags->contains(tutorialId);
}

void TutorialService::CompleteTutorial(const std::string& tutorialId) {
    SetFlag(tutorialId, true);
    _playerProgressProvider.CompleteTutorial(tutorialId);
}

bool TutorialService::GetFlag(const std::string& flagName, bool defaultValue) const {
    // The default is for a missing name: a stored false is returned even when the default is true.
    return _flags->contains(flagName) ? _flags->at(flagName) : defaultValue;
}

}  // namespace Orvane
