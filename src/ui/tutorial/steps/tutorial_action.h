// One thing that a tutorial's step does or waits for, and the record that a script describes it with.
#pragma once

#include "engine/tasks/task.h"
#include "frame/locator/container_extensions.h"
#include "ui/tutorial/steps/tutorial_fields.h"

namespace Orvane {

class ITutorialAction;

struct TutorialActionConfig {
    // Makes an action, with its constructor's parameters taken from the scope.
    using ActionClass = std::unique_ptr<ITutorialAction> (*)(Engine::Resolver&);

    virtual ~TutorialActionConfig() = default;
    virtual ActionClass ActionType() const = 0;
    virtual void Read(TutorialFields&) {}
};

template <class TAction>
struct TutorialActionConfigT : TutorialActionConfig {
    ActionClass ActionType() const final {
        return ContainerExtensions::ActivateInstance<ITutorialAction, TAction>;
    }
};

class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;

    // Once, right after its creation.
    virtual void Initialize(const TutorialActionConfig& config) = 0;
    virtual Engine::Task<> RunActionAsync(Engine::CancellationToken token) = 0;
};

// An action that is undone at the end of its step. A skip cancels its run, which must then end, and undoes
// it however far it had come.
class ICancelableAction {
public:
    virtual ~ICancelableAction() = default;
    virtual Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) = 0;
};

// Keeps its configuration; one of another class throws `std::bad_cast`.
template <class TConfig>
class TutorialAction : public ITutorialAction {
public:
    void Initialize(const TutorialActionConfig& config) final {
        _config = dynamic_cast<const TConfig&>(config);
    }

protected:
    TConfig _config;
};

}  // namespace Orvane
