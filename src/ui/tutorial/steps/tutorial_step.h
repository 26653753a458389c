// Runs a step's actions in order until they end, fail or are skipped, and then undoes them last to first.
#pragma once

#include "ui/tutorial/steps/tutorial_action.h"
#include "ui/tutorial/steps/tutorial_script.h"
#include "ui/tutorial/steps/tutorial_skip_condition.h"

namespace Orvane {

class TutorialStep final : public ITutorialStep {
public:
    using Action = std::shared_ptr<ITutorialAction>;

    // A skipped action that cannot be undone runs on in `skippedActions`, which outlives the step.
    TutorialStep(std::string id, std::vector<Action> actions,
                 std::unique_ptr<ITutorialActionSkipCondition> skipCondition,
                 Engine::TaskScope& skippedActions)
        : _actions(std::move(actions)),
          _skipCondition(std::move(skipCondition)),
          _id(std::move(id)),
          _skippedActions(skippedActions) {}

    const std::string& Id() const override { return _id; }
    // A cancelled token undoes nothing.
    Engine::Task<> RunStep(Engine::CancellationToken token) override;

private:
    Engine::Task<> RunActions(Engine::CancellationToken token);
    Engine::Task<bool> TrySkipAction(Action action, Engine::CancellationToken token);

    std::vector<Action> _actions;
    std::unique_ptr<ITutorialActionSkipCondition> _skipCondition;
    std::string _id;
    Engine::TaskScope& _skippedActions;
    std::vector<ICancelableAction*> _toUndo;
};

}  // namespace Orvane
