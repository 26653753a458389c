// Turns a tutorial's id or configuration into a new script, whose actions get the scope's services.
#pragma once

#include "frame/locator/di.h"
#include "ui/tutorial/steps/tutorial_config.h"
#include "ui/tutorial/steps/tutorial_script.h"

namespace Orvane {

class IAssetsManager;

class ITutorialFactory {
public:
    using Script = std::unique_ptr<ITutorialScript>;

    virtual ~ITutorialFactory() = default;

    // The id is the configuration's key in the asset catalogue.
    virtual Engine::Task<Script> CreateAsync(std::string tutorialId, Engine::CancellationToken token) = 0;
    virtual Script Create(const TutorialConfig& config) = 0;
};

class TutorialFactory final : public ITutorialFactory {
public:
    TutorialFactory(Engine::Resolver& resolver, const TutorialKinds& kinds)
        : _resolver(resolver), _kinds(kinds) {}

    Engine::Task<Script> CreateAsync(std::string tutorialId, Engine::CancellationToken token) override;
    Script Create(const TutorialConfig& config) override;
    std::unique_ptr<ITutorialStep> Create(const TutorialStepConfig& config);
    std::unique_ptr<ITutorialAction> Create(const TutorialActionConfig& config);
    std::unique_ptr<ITutorialActionSkipCondition> Create(const TutorialActionSkipConfig& config);

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Resolver& _resolver;
    const TutorialKinds& _kinds;
    DIVar<IAssetsManager> _assetsManager;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
