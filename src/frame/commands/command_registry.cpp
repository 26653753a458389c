#include "frame/commands/command_registry.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/json.h"

namespace Orvane {

using namespace Engine;

void CommandRegistry::Initialize() {
    for (const std::string& label : _preloadParameters.preloadLabels) {
        for (const AssetLocation& asset : Runtime::Current().Get<Assets>().Catalogue().WithLabel(label)) {
            AddAsset(_preloadParameters.assetClasses.at(asset.key)(), asset.key);
        }
    }
}

void CommandRegistry::Dispose() {
    for (const auto& [type, command] : _resolvedCommands) {
        command->Tasks().EndAll();
        if (auto* disposable = dynamic_cast<IDisposable*>(command.get())) disposable->Dispose();
    }
}

ICommand* CommandRegistry::Find(std::type_index type) {
    const auto found = _resolvedCommands.find(type);
    return found == _resolvedCommands.end() ? nullptr : found->second.get();
}

ICommand& CommandRegistry::Add(std::unique_ptr<ICommand> command) {
    ICommand& added = *command;
    if (!_resolvedCommands.try_emplace(typeid(added), std::move(command)).second) {
        throw std::logic_error("The command " + TypeName(typeid(added)) + " is registered already");
    }
    return added;
}

ICommand& CommandRegistry::AddAsset(std::unique_ptr<ICommand> command, const std::string& key) {
    auto& asset = dynamic_cast<ICommandAsset&>(*command);
    asset.Read(nlohmann::json::parse(Runtime::Current().Get<Assets>().Read(key)));
    asset.Inject(_resolver);
    return Add(std::move(command));
}

}  // namespace Orvane
