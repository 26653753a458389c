// Small units of asynchronous game logic, each a class of its own, run by type through an ICommandExecutor.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scope/resolver.h"
#include "engine/tasks/task.h"

namespace Orvane {

// Made once for each scope, from its constructor's references to services. One that is an Engine::IDisposable
// is disposed with the scope.
class ICommand {
public:
    virtual ~ICommand() = default;

    // A run ends with the scope at the latest, awaited or not.
    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::TaskScope _tasks;
};

class IAsyncCommand : public ICommand {
public:
    virtual Engine::Task<> ExecuteAsync(Engine::CancellationToken disposeCtsToken) = 0;
};

template <class T>
class IAsyncCommandT : public ICommand {
public:
    virtual Engine::Task<> ExecuteAsync(T commandData, Engine::CancellationToken disposeCtsToken) = 0;
};

// A command with settings of its own: a JSON asset whose catalogue key is the name of its class. It is
// default-constructed, and takes its services by injection.
class ICommandAsset : public Engine::IInjectable {
public:
    virtual void Read(const nlohmann::json& settings) = 0;
};

}  // namespace Orvane
