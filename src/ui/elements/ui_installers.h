// The two installers that give a dependency scope its UI layer.
#pragma once

#include "frame/features/mono_installer.h"
#include "ui/elements/ui_root.h"

namespace Orvane {

// Registers the `IUIManager` and the `IUIFactory`.
class UIInstaller final : public MonoInstaller {
public:
    void Configure(Engine::ScopeBuilder& builder) override;
};

// Builds and registers the `UIRoot`, which ends with the scope.
class UIRootInstaller final : public MonoInstaller {
public:
    using RootTemplate = std::function<UIRoot&(Engine::Object& parent)>;

    explicit UIRootInstaller(RootTemplate rootTemplate = BuildUIRoot)
        : _rootTemplate(std::move(rootTemplate)) {}

    void Configure(Engine::ScopeBuilder& builder) override;

private:
    void OnDestroy() override;

    RootTemplate _rootTemplate;
    Engine::Handle<UIRoot> _root;
};

}  // namespace Orvane
