// A tutorial that is ready to run, once: its steps in order.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace Orvane {

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual const std::string& Id() const = 0;
    // The step must outlive the task.
    virtual Engine::Task<> RunStep(Engine::CancellationToken token) = 0;
};

class ITutorialScript {
public:
    virtual ~ITutorialScript() = default;
    virtual std::span<const std::unique_ptr<ITutorialStep>> Steps() const = 0;
};

class TutorialScript final : public ITutorialScript {
public:
    TutorialScript(std::string id, std::vector<std::unique_ptr<ITutorialStep>> steps)
        : _steps(std::move(steps)), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    std::span<const std::unique_ptr<ITutorialStep>> Steps() const override { return _steps; }

private:
    std::vector<std::unique_ptr<ITutorialStep>> _steps;
    std::string _id;
};

}  // namespace Orvane
