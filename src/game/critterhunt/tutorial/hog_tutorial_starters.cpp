/*
 * Decides when three tutorials begin. The main one is asked for once, when its component starts,
 * if tutorials are enabled and it is not yet completed. The other two leave at once if their
 * tutorial is completed, and otherwise can subscribe to an event, a level start or a health
 * change, and try on it. Both drop their subscription before the base class disposes.
 */
#include "game/critterhunt/tutorial/hog_tutorial_starters.h"

#include "frame/state_machine/state_machine.h"
#include "game/critterhunt/level/boosters_service.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/states/gameplay_state.h"

namespace Tindra {

void MainTutorialStarterComponent::OnStart() {
    if (_tutorialService && _tutorialService->IsTutorialEnabled() &&
        !_tutorialService->IsMainTutorialCompleted())
        Start(_tutorialService->StartMainTutorial(DestroyToken()));
}

void BoneTutorialStarter::Start() {
    // A try that succeeds here leaves nothing to wait for, so the subscription is made only after
    // a failed one.
    if (TutorialService().IsTutorialCompleted(TutorialId) || TryStartTutorial(TutorialId)) return;
    _levelStarted = _levelManager.OnLevelStarted.Subscribe([this] { TryStartTutorial(TutorialId); });
}

void BoneTutorialStarter::Dispose() {
    _levelStarted.Reset();
    TutorialStarter::Dispose();
}

bool BoneTutorialStarter::CustomCondition() const {
    return _boostersService[BoosterIds::cBone].Value() != 0 &&
           dynamic_cast<const GameplayState*>(_stateMachine.CurrentState().Value());
}

void MissClickTutorialStarter::Start() {
    if (TutorialService().IsTutorialCompleted(TutorialID)) return;
    // The baseline that the handler compares with, so it is read before subscribing. Starting from
    // 3, a change to 2 tries the tutorial, and a change to 4 does not.
    _previousHealth = _playerHealth.Health().Value();
    _subscription = _playerHealth.Health().Subscribe([this](int health) { OnPlayerHealthUpdated(health); });
}

void MissClickTutorialStarter::Dispose() {
    _subscription.Reset();
    TutorialStarter::Dispose();
}

void MissClickTutorialStarter::OnPlayerHealthUpdated(int health) {
    // A failed try keeps the subscription, so that a later loss can try again.
    if (health < _previousHealth && TryStartTutorial(TutorialID)) _subscription.Reset();
}

}  // namespace Tindra
