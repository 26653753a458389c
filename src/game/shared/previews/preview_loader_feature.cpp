/*
 * Builds the three preview loaders, binds them in the locator and ties their caches to the main
 * scene. When that scene loads, the periodic check of match previews begins; when it unloads, all
 * three caches are emptied. Destroying the feature does the same emptying after it has stopped
 * listening to scenes.
 */
#include "game/shared/previews/preview_loader_feature.h"

#include "data/assets/assets_manager_interface.h"
#include "data/downloader/downloader_interface.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/scene/scenes.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_names.h"
#include "game/shared/previews/hog_preview_loader.h"
#include "game/shared/previews/match_preview_loader.h"
#include "game/shared/previews/pack_preview_loader.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

// Shares ownership of the loaders with the locator, so they are still there for `DestroyAsync`
// even if they were unbound first.
class PreviewLoaderFeatureHolder final : public Feature, public IPreviewLoaderFeatureHolder {
public:
    PreviewLoaderFeatureHolder(std::shared_ptr<IMatchPreviewLoader> matchPreviewLoader,
                               std::shared_ptr<IPackPreviewLoader> packPreviewLoader,
                               std::shared_ptr<IHogPreviewLoader> hogPreviewLoader)
        : _matchPreviewLoader(std::move(matchPreviewLoader)),
          _packPreviewLoader(std::move(packPreviewLoader)),
          _hogPreviewLoader(std::move(hogPreviewLoader)) {}

    Task<> DestroyAsync(CancellationToken) override {
        // The handlers capture `this`, so they are removed before anything else and no scene event
        // can reach a holder that is being destroyed.
        _sceneEvents.Clear();
        ClearCaches();
        return {};
    }

private:
    Task<> InitializeInternal(CancellationToken) override {
        _sceneEvents += Scenes::Current().OnLoaded.Subscribe([this](const std::string& scene) {
            // Other scenes do not start the check. It has to be started on each load of the main
            // scene, because clearing the caches stops it.
            if (scene == cSceneMeta) _matchPreviewLoader->RunCacheCheck();
        });
        _sceneEvents += Scenes::Current().OnUnloaded.Subscribe([this](const std::string& scene) {
            if (scene == cSceneMeta) ClearCaches();
        });
        return {};
    }

    void ClearCaches() {
        // This also forgets the tracked cells and ends the periodic check, so nothing runs on
        // behalf of a scene that is gone.
        _matchPreviewLoader->ClearCache();
        _packPreviewLoader->ClearCache();
        _hogPreviewLoader->ClearCache();
    }

    std::shared_ptr<IMatchPreviewLoader> _matchPreviewLoader;
    std::shared_ptr<IPackPreviewLoader> _packPreviewLoader;
    std::shared_ptr<IHogPreviewLoader> _hogPreviewLoader;
    // Keeps the scene handlers together, so that one `Clear` removes them both.
    Subscriptions _sceneEvents;
};

}  // namespace

std::shared_ptr<IFeature> PreviewLoaderFeatureInstaller::Create() {
    // The match and pack loaders share this downloader, and all three loaders share one assets
    // manager.
    const auto downloader = DI::GetShared<IDownloaderFeature>();
    const auto assets = DI::GetShared<IAssetsManager>();
    const auto matches =
        std::make_shared<MatchPreviewLoader>(DI::GetShared<IProfilesManager>(), downloader, assets);
    const auto packs = std::make_shared<PackPreviewLoader>(downloader, assets);
    const auto levels = std::make_shared<HogPreviewLoader>(assets);
    const auto holder = std::make_shared<PreviewLoaderFeatureHolder>(matches, packs, levels);

    DI::Bind<IMatchPreviewLoader>(matches);
    DI::Bind<IPackPreviewLoader>(packs);
    DI::Bind<IHogPreviewLoader>(levels);
    // The same object is bound here and returned as the feature, so the locator and the feature
    // list refer to one holder.
    DI::Bind<IPreviewLoaderFeatureHolder>(holder);
    return holder;
}

// Removes only the bindings. The caches are emptied by the holder's `DestroyAsync`, not here.
void PreviewLoaderFeatureInstaller::Dispose() {
    DI::Unbind<IMatchPreviewLoader>();
    DI::Unbind<IPackPreviewLoader>();
    DI::Unbind<IHogPreviewLoader>();
    DI::Unbind<IPreviewLoaderFeatureHolder>();
}

}  // namespace Tindra
