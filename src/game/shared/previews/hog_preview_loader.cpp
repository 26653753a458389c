/*
 * Answers from the cache where it can, and otherwise loads the level's asset and remembers it. The
 * preloaded texture goes through the same path but is held apart from the cache.
 */
#include "game/shared/previews/hog_preview_loader.h"

#include "data/assets/assets_manager_interface.h"

namespace Tindra {

using namespace Engine;
using namespace PreviewSources;

Task<TexturePtr> HogPreviewLoader::LoadPreviewAsync(std::string levelName, CancellationToken token) {
    if (auto cached = TryGetPreviewFromCache(levelName)) co_return cached;

    const TexturePtr picture = co_await LoadBuiltIn(_assetsManager, levelName + "_Preview", token);
    // The fallback is not cached, so the next load of this level tries its own asset again.
    if (!picture) co_return co_await LoadBuiltIn(_assetsManager, cFallbackPreviewKey, token);
    _cache.insert_or_assign(levelName, picture);
    co_return picture;
}

Task<> HogPreviewLoader::PreloadCurrentLevelTexture(std::string levelName, CancellationToken token) {
    _currentLevelTexture = co_await LoadPreviewAsync(std::move(levelName), token);
}

TexturePtr HogPreviewLoader::TryGetPreviewFromCache(const std::string& levelName) const {
    const auto cached = _cache.find(levelName);
    return cached == _cache.end() ? nullptr : cached->second;
}

void HogPreviewLoader::ClearCache() {
    // Level pictures are stored under their level name, so the fallback, which never enters the
    // map, is released by its own key.
    _assetsManager->ReleaseAsset(cFallbackPreviewKey);
    _cache.clear();
}

}  // namespace Tindra
