// Loads a level's pictures and builds its view, with the scope's services injected.
#pragma once

#include <string>
#include <vector>

#include "engine/scope/resolver.h"
#include "engine/tasks/task.h"

namespace Tindra {

class HiddenItemsViewController;

class ILevelViewFactory {
public:
    virtual ~ILevelViewFactory() = default;

    // By the catalogue key of the level's description.
    virtual Engine::Task<Engine::Handle<Engine::Object>> CreateLevelViewAsync(
        std::string levelId, Engine::CancellationToken token) = 0;
    virtual void ReleaseCurrentLevelView() = 0;

    // Both are null while there is no view.
    virtual Engine::Object* GetViewInstance() const = 0;
    HiddenItemsViewController* FindItemsController() const;
};

class LevelViewFactory final : public ILevelViewFactory, public Engine::IDisposable {
public:
    explicit LevelViewFactory(Engine::Resolver& resolver) : _resolver(resolver) {}

    Engine::Task<Engine::Handle<Engine::Object>> CreateLevelViewAsync(
        std::string levelId, Engine::CancellationToken token) override;
    void ReleaseCurrentLevelView() override;
    Engine::Object* GetViewInstance() const override { return _instance.Get(); }

    void Dispose() override { ReleaseCurrentLevelView(); }
    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Resolver& _resolver;
    std::vector<std::string> _assetKeys;
    Engine::Handle<Engine::Object> _instance;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
