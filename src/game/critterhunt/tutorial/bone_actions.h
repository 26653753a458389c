// The tutorial actions that show the bones and throw them. Neither is taken back at the end of its step.
#pragma once

#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {
class ICommandExecutor;
class IUIManager;
}  // namespace Orvane

namespace Tindra {

struct ShowBonesButtonConfig final : Orvane::TutorialActionConfigT<class ShowBonesButtonAction> {};

class ShowBonesButtonAction final : public Orvane::TutorialAction<ShowBonesButtonConfig> {
public:
    explicit ShowBonesButtonAction(Orvane::IUIManager& uiManager) : _uiManager(uiManager) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    Orvane::IUIManager& _uiManager;
};

struct StartThrowBonesConfig final : Orvane::TutorialActionConfigT<class StartThrowBonesAction> {};

// From the widget that the action above has shown, and which it hides afterwards.
class StartThrowBonesAction final : public Orvane::TutorialAction<StartThrowBonesConfig> {
public:
    explicit StartThrowBonesAction(Orvane::ICommandExecutor& commandExecutor)
        : _commandExecutor(commandExecutor) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;

private:
    Orvane::ICommandExecutor& _commandExecutor;
};

}  // namespace Tindra
