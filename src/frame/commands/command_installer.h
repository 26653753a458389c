// Gives the scope on its object an ICommandExecutor.
#pragma once

#include "frame/commands/command_executor.h"
#include "frame/features/mono_installer.h"

namespace Orvane {

class CommandInstaller final : public MonoInstaller {
public:
    explicit CommandInstaller(CommandPreloadParameters preloadLabels = {})
        : _preloadLabels(std::move(preloadLabels)) {}

    void Configure(Engine::ScopeBuilder& builder) override {
        builder.RegisterInstance(_preloadLabels);
        builder.Register<CommandRegistry>().As<ICommandRegistry>();
        builder.Register<CommandExecutor>().As<ICommandExecutor>();
    }

private:
    CommandPreloadParameters _preloadLabels;
};

}  // namespace Orvane
