#include "ui/elements/ui_factory.h"

#include "data/assets/assets_manager_interface.h"
#include "engine/core/type_name.h"
#include "frame/locator/di.h"

namespace Orvane {

using namespace Engine;

namespace {

std::shared_ptr<IAssetsManager> Assets() {
    auto assets = DI::GetShared<IAssetsManager>();
    if (!assets) throw std::logic_error("UI elements cannot be made before the asset manager is bound");
    return assets;
}

}  // namespace

IUIFactory::Creation UIFactory::CreateScreenAsync(std::type_index type, Handle<Object> parent,
                                                  CancellationToken token) {
    return Centered(Instantiate(type, parent, token));
}

IUIFactory::Creation UIFactory::CreatePopupAsync(std::type_index type, Handle<Object> parent,
                                                 CancellationToken token) {
    return Centered(Instantiate(type, parent, token));
}

IUIFactory::Creation UIFactory::CreateWidgetAsync(std::type_index type, Handle<Object> container,
                                                  CancellationToken token) {
    return Instantiate(type, container, token);
}

void UIFactory::ReleaseWidget(std::type_index type) {
    Assets()->ReleaseAsset(TypeName(type));
}

IUIFactory::Creation UIFactory::Instantiate(std::type_index type, Handle<Object> parent,
                                            CancellationToken token) {
    const std::string key = TypeName(type);
    const auto asset = co_await Assets()->LoadAssetAsync<TemplateAsset>(key, token);
    Object& object = asset->Instantiate(*parent);
    for (UIElement* element : object.FindAll<UIElement>()) {
        if (type != typeid(*element)) continue;
        _resolver.InjectInto(object);
        co_return element;
    }
    object.Destroy();
    ThrowAssetCastFailed(key, typeid(Object), type);
}

IUIFactory::Creation UIFactory::Centered(Creation creation) {
    const Handle<UIElement> element = co_await creation;
    element->GetTransform().SetLocalPosition({0, 0});
    co_return element;
}

}  // namespace Orvane
