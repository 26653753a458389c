/*
 * Creates a level's view from its description and takes it down again. Creating notes the key of
 * each asset it asks for, and releasing destroys the view and gives those keys back. A view should
 * be released before the next is created, since there is room for one instance and the keys would
 * pile up in one list.
 */
#include "game/critterhunt/view/level_view_factory.h"

#include "data/assets/assets_manager_interface.h"
#include "engine/core/ordered_map.h"
#include "frame/locator/di.h"
#include "game/critterhunt/view/hidden_items_view_controller.h"
#include "game/critterhunt/view/level_view_layout.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

HiddenItemsViewController* ILevelViewFactory::FindItemsController() const {
    const Object* view = GetViewInstance();
    return view ? view->Find<HiddenItemsViewController>() : nullptr;
}

Task<Handle<Object>> LevelViewFactory::CreateLevelViewAsync(std::string levelId, CancellationToken token) {
    const auto assets = DI::GetShared<IAssetsManager>();
    // Noted before the await, so that a load which fails or is cancelled midway still has its key
    // released.
    _assetKeys.push_back(levelId);
    const auto file = co_await assets->LoadAssetAsync<TextAsset>(levelId, token);
    const auto description = LevelDescription::FromJson(file->text);

    // All are asked for before any is awaited, so that they are decoded side by side.
    OrderedMap<std::string, Task<TexturePtr>> loads;
    for (const std::string& key : description.ImageKeys()) {
        _assetKeys.push_back(key);
        loads.try_emplace(key, assets->LoadAssetAsync<Texture>(key, token));
    }
    LevelTextures textures;
    for (auto& [key, load] : loads) textures[key] = co_await load;

    _instance = BuildLevelView(levelId, description, textures);
    // Waits for the finished tree, because the items controller searches it for pet views as soon
    // as it is injected.
    _resolver.InjectInto(*_instance);
    co_return _instance;
}

void LevelViewFactory::ReleaseCurrentLevelView() {
    // Both members are emptied as they are read, so a second call finds nothing to release.
    if (const Handle<Object> instance = std::exchange(_instance, nullptr)) instance->Destroy();
    auto* assets = DI::TryGet<IAssetsManager>();
    for (const std::string& key : std::exchange(_assetKeys, {})) {
        if (assets) assets->ReleaseAsset(key);
    }
}

}  // namespace Tindra
