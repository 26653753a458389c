// Loads the pictures of the hidden-pet levels from the built-in assets.
#pragma once

#include <unordered_map>

#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/previews/preview_sources.h"

namespace Tindra {

// Keeps level pictures in a map by level name, and one more texture for the current level. A load
// fills the map only when the level's own asset is found, while a preload stores whatever the load
// gave, the fallback included. The lookups are synchronous and start no load.
class HogPreviewLoader final : public IHogPreviewLoader {
public:
    explicit HogPreviewLoader(std::shared_ptr<Orvane::IAssetsManager> assetsManager)
        : _assetsManager(std::move(assetsManager)) {}

    Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::string levelName,
                                                      Engine::CancellationToken token) override;
    Engine::Task<> PreloadCurrentLevelTexture(std::string levelName,
                                              Engine::CancellationToken token) override;
    Engine::TexturePtr TryGetPreviewFromCache(const std::string& levelName) const override;
    Engine::TexturePtr CurrentLevelTexture() const override { return _currentLevelTexture; }
    void ClearCache() override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    std::shared_ptr<Orvane::IAssetsManager> _assetsManager;
    // By plain level name, without the "_Preview" suffix that the asset key carries.
    std::unordered_map<std::string, Engine::TexturePtr> _cache;
    // A reference of its own, so emptying the map does not free it. It is null until the first
    // preload ends, and the next preload replaces it.
    Engine::TexturePtr _currentLevelTexture;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
