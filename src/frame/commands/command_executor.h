// Runs the commands of a scope by type.
#pragma once

#include "frame/commands/command_registry.h"

namespace Orvane {

// A command that cannot be built throws at the call; a failure of its run comes with the task.
class ICommandExecutor {
public:
    virtual ~ICommandExecutor() = default;

    template <std::derived_from<IAsyncCommand> TCommand>
    Engine::Task<> ExecuteAsync() {
        IAsyncCommand& command = Registry().Resolve<TCommand>();
        return command.ExecuteAsync(Token());
    }

    template <class TCommand, class TData>
        requires std::derived_from<TCommand, IAsyncCommandT<TData>>
    Engine::Task<> ExecuteAsync(TData commandData) {
        IAsyncCommandT<TData>& command = Registry().Resolve<TCommand>();
        return command.ExecuteAsync(std::move(commandData), Token());
    }

private:
    virtual ICommandRegistry& Registry() = 0;
    virtual Engine::CancellationToken Token() const = 0;
};

class CommandExecutor final : public ICommandExecutor, public Engine::IDisposable {
public:
    explicit CommandExecutor(ICommandRegistry& commandRegistry) : _commandRegistry(commandRegistry) {}

    // Cancels the token that every run was given.
    void Dispose() override { _disposeCts.Cancel(); }

private:
    ICommandRegistry& Registry() override { return _commandRegistry; }
    Engine::CancellationToken Token() const override { return _disposeCts.Token(); }

    ICommandRegistry& _commandRegistry;
    Engine::CancellationTokenSource _disposeCts;
};

}  // namespace Orvane
