/*
 * Loads a tutorial's text, parses it into a configuration, and walks that from the script down to
 * its steps, actions and skip conditions, with one Create overload for each level. The steps hold
 * a reference to _tasks, so the factory has to outlive the scripts it makes.
 */
#include "ui/tutorial/tutorial_factory.h"

#include "data/assets/assets_manager_interface.h"
#include "ui/tutorial/steps/tutorial_step.h"

namespace Orvane {

using namespace Engine;

Task<ITutorialFactory::Script> TutorialFactory::CreateAsync(std::string tutorialId, CancellationToken token) {
    const auto asset = co_await _assetsManager->LoadAssetAsync<TextAsset>(tutorialId, token);
    co_return Create(_kinds.Parse(tutorialId, asset->text));
}

ITutorialFactory::Script TutorialFactory::Create(const TutorialConfig& config) {
    std::vector<std::unique_ptr<ITutorialStep>> steps;
    steps.reserve(config.Steps.size());
    for (const TutorialStepConfig& step : config.Steps) steps.push_back(Create(step));
    return std::make_unique<TutorialScript>(config.Id, std::move(steps));
}

std::unique_ptr<ITutorialStep> TutorialFactory::Create(const TutorialStepConfig& config) {
    std::vector<TutorialStep::Action> actions;
    actions.reserve(config.Actions.size());
    // The unique pointer turns into a shared one here, which lets a skipped action live on after
    // its step.
    for (const auto& action : config.Actions) actions.push_back(Create(*action));
    return std::make_unique<TutorialStep>(config.Id, std::move(actions),
                                          config.Skip ? Create(*config.Skip) : nullptr, _tasks);
}

std::unique_ptr<ITutorialAction> TutorialFactory::Create(const TutorialActionConfig& config) {
    // The configuration names its own maker, so a new kind of action needs no change here.
    // Initialize comes second, on an object that the resolver has already served.
    auto action = config.ActionType()(_resolver);
    action->Initialize(config);
    return action;
}

std::unique_ptr<ITutorialActionSkipCondition> TutorialFactory::Create(
    const TutorialActionSkipConfig& config) {
    auto condition = config.ActionSkipType()(_resolver);
    condition->Initialize(config);
    return condition;
}

}  // namespace Orvane
