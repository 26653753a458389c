// The actions that the player never notices: marks that a script's author leaves in it.
#pragma once

#include "engine/log/logger.h"
#include "ui/tutorial/steps/tutorial_action.h"

namespace Orvane {

struct ActivateProgressVariableActionConfig final
    : TutorialActionConfigT<class ActivateProgressVariableAction> {
    std::string VariableId;

    void Read(TutorialFields& fields) override { fields.Read("VariableId", VariableId); }
};

// The game keeps no progress variables, so this only shows in the step's log.
class ActivateProgressVariableAction final : public ITutorialAction {
public:
    void Initialize(const TutorialActionConfig&) override {}
    Engine::Task<> RunActionAsync(Engine::CancellationToken) override { return {}; }
};

struct DebugActionConfig final : TutorialActionConfigT<class DebugAction> {
    std::string debugMessage;

    void Read(TutorialFields& fields) override { fields.Read("debugMessage", debugMessage); }
};

class DebugAction final : public TutorialAction<DebugActionConfig> {
public:
    Engine::Task<> RunActionAsync(Engine::CancellationToken) override {
        Engine::Logger("DebugAction").Debug(_config.debugMessage);
        return {};
    }
};

}  // namespace Orvane
