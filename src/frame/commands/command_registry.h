// Keeps the one object of each command class in a scope.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/type_name.h"
#include "frame/commands/command.h"

namespace Orvane {

struct CommandPreloadParameters {
    // The command assets that carry one of these catalogue labels are loaded as the scope starts.
    std::vector<std::string> preloadLabels;
    // What to build for each of their keys.
    std::map<std::string, std::unique_ptr<ICommand> (*)()> assetClasses;
};

class ICommandRegistry {
public:
    virtual ~ICommandRegistry() = default;

    // Throws, and keeps nothing, when the command cannot be built.
    template <std::derived_from<ICommand> T>
    T& Resolve() {
        if (ICommand* command = Find(typeid(T))) return static_cast<T&>(*command);
        if constexpr (std::derived_from<T, ICommandAsset>) {
            return static_cast<T&>(AddAsset(std::make_unique<T>(), Engine::TypeName<T>()));
        } else {
            return static_cast<T&>(Add(Scope().Construct<T>()));
        }
    }

private:
    virtual Engine::Resolver& Scope() = 0;
    virtual ICommand* Find(std::type_index type) = 0;
    virtual ICommand& Add(std::unique_ptr<ICommand> command) = 0;
    virtual ICommand& AddAsset(std::unique_ptr<ICommand> command, const std::string& key) = 0;
};

class CommandRegistry final : public ICommandRegistry,
                              public Engine::IInitializable,
                              public Engine::IDisposable {
public:
    CommandRegistry(Engine::Resolver& resolver, const CommandPreloadParameters& preloadParameters)
        : _resolver(resolver), _preloadParameters(preloadParameters) {}

    void Initialize() override;
    void Dispose() override;

private:
    Engine::Resolver& Scope() override { return _resolver; }
    ICommand* Find(std::type_index type) override;
    ICommand& Add(std::unique_ptr<ICommand> command) override;
    ICommand& AddAsset(std::unique_ptr<ICommand> command, const std::string& key) override;

    Engine::Resolver& _resolver;
    CommandPreloadParameters _preloadParameters;
    Engine::OrderedMap<std::type_index, std::unique_ptr<ICommand>> _resolvedCommands;
};

}  // namespace Orvane
