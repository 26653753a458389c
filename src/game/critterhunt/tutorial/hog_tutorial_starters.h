// When each of the hidden-pet mode's three tutorials starts.
#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/starters/tutorial_starter.h"
#include "ui/tutorial/tutorial_constants.h"

namespace Orvane {
class IStateMachine;
}

namespace Tindra {

class IBoostersService;
class ILevelManager;
class IPlayerHealthModel;

// With the scene, on every visit until the player has been through it.
class MainTutorialStarterComponent final : public Engine::Component, public Engine::IInjectable {
public:
    void Construct(Orvane::ITutorialService& tutorialService) { _tutorialService = &tutorialService; }

private:
    void Inject(Engine::Resolver& resolver) override {
        Construct(resolver.Resolve<Orvane::ITutorialService>());
    }
    void OnStart() override;

    Orvane::ITutorialService* _tutorialService = nullptr;
};

// With the first level that starts while the player owns bones.
class BoneTutorialStarter final : public Orvane::TutorialStarter {
public:
    static constexpr const char* TutorialId = Orvane::TutorialConstants::BONE_TUTORIAL_ID;

    BoneTutorialStarter(Orvane::ITutorialService& tutorialService, IBoostersService& boostersService,
                        Orvane::IStateMachine& stateMachine, ILevelManager& levelManager)
        : TutorialStarter(tutorialService),
          _boostersService(boostersService),
          _stateMachine(stateMachine),
          _levelManager(levelManager) {}

    void Start() override;
    void Dispose() override;

private:
    bool CustomCondition() const override;

    IBoostersService& _boostersService;
    Orvane::IStateMachine& _stateMachine;
    ILevelManager& _levelManager;
    Engine::Subscription _levelStarted;
};

// With the first miss that costs health.
class MissClickTutorialStarter final : public Orvane::TutorialStarter {
public:
    static constexpr const char* TutorialID = "MissClickTutorial";

    MissClickTutorialStarter(Orvane::ITutorialService& tutorialService, IPlayerHealthModel& playerHealth)
        : TutorialStarter(tutorialService), _playerHealth(playerHealth) {}

    void Start() override;
    void Dispose() override;

private:
    void OnPlayerHealthUpdated(int health);

    IPlayerHealthModel& _playerHealth;
    Engine::Subscription _subscription;
    int _previousHealth = 0;
};

}  // namespace Tindra
