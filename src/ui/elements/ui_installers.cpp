#include "ui/elements/ui_installers.h"

#include "engine/scene/stage.h"
#include "ui/elements/ui_manager.h"

namespace Orvane {

void UIInstaller::Configure(Engine::ScopeBuilder& builder) {
    builder.Register<UIManager>().As<IUIManager>();
    builder.Register<UIFactory>().As<IUIFactory>();
}

void UIRootInstaller::Configure(Engine::ScopeBuilder& builder) {
    _root = _rootTemplate(Engine::Stage::Root());
    builder.RegisterInstance(*_root);
}

void UIRootInstaller::OnDestroy() {
    if (_root) _root->Dispose();
}

}  // namespace Orvane
