// The base of the starters that are placed in a scene. Its tutorial ends with the component.
#pragma once

#include "engine/core/seconds.h"
#include "engine/scene/component.h"
#include "engine/scope/resolver.h"
#include "ui/tutorial/starters/tutorial_starter_interface.h"

namespace Orvane {

class TutorialStarterComponent : public Engine::Component,
                                 public ITutorialStarter,
                                 public Engine::IInjectable {
public:
    struct Settings {
        std::string tutorialIdToStart;
        bool autoRunOnStart = false;
        Engine::Seconds delay{0};
    };

    void Construct(ITutorialService& tutorialService) { _tutorialService = &tutorialService; }

    // The id decides only whether it starts: what starts is the tutorial of its settings.
    bool TryStartTutorial(const std::string& tutorialId) override;

protected:
    explicit TutorialStarterComponent(Settings settings) : _settings(std::move(settings)) {}

    virtual bool CustomCondition() const { return true; }
    void OnStart() override;

private:
    void Inject(Engine::Resolver& resolver) final { Construct(resolver.Resolve<ITutorialService>()); }
    Engine::Task<> StartAfterDelayAsync(Engine::CancellationToken token);

    Settings _settings;
    bool _isStarted = false;
    ITutorialService* _tutorialService = nullptr;
};

}  // namespace Orvane
