/*
 * Starts the configured tutorial from a scene object, by itself or on request, after an optional
 * delay.
 */
#include "ui/tutorial/starters/tutorial_starter_component.h"

#include "engine/tasks/waits.h"

namespace Orvane {

using namespace Engine;

void TutorialStarterComponent::OnStart() {
    if (!_tutorialService) return;
    if (_tutorialService->IsTutorialCompleted(_settings.tutorialIdToStart)) {
        SetEnabled(false);
    } else if (_settings.autoRunOnStart) {
        TryStartTutorial(_settings.tutorialIdToStart);
    }
}

bool TutorialStarterComponent::TryStartTutorial(const std::string& tutorialId) {
    // The service is null until injection, and the request is then refused.
    if (!_tutorialService || _isStarted || !IsDue(*_tutorialService, tutorialId) || !CustomCondition())
        return false;
    // Set before the delay, so that a second request during it is refused.
    _isStarted = true;
    Start(StartAfterDelayAsync(DestroyToken()));
    return true;
}

Task<> TutorialStarterComponent::StartAfterDelayAsync(CancellationToken token) {
    // Rounds down to whole milliseconds: 1.2345 s waits 1234 ms.
    if (_settings.delay > 0s)
        co_await Delay(std::chrono::floor<std::chrono::milliseconds>(_settings.delay), token);
    co_await _tutorialService->StartTutorialAsync(_settings.tutorialIdToStart, token);
}

}  // namespace Orvane
