/*
 * Looks for a cover in the cache, then downloads it, and turns to the built-in fallback last. Only
 * downloaded covers are remembered.
 */
#include "game/shared/previews/pack_preview_loader.h"

#include "data/assets/assets_manager_interface.h"

namespace Tindra {

using namespace Engine;
using namespace PreviewSources;

Task<TexturePtr> PackPreviewLoader::LoadPreviewAsync(std::string packId, PackPreviewSize size,
                                                     CancellationToken token) {
    if (auto cached = TryGetPreviewFromCache(packId, size)) co_return cached;

    const auto request = std::make_shared<PackPreviewRequester>(packId, size);
    // No result and a result without a texture are treated alike: both become null and lead to the
    // fallback.
    const TexturePtr cover = (co_await Download(_downloader, request, token)).value_or(nullptr);
    if (!cover) co_return co_await LoadBuiltIn(_assetsManager, cFallbackPreviewKey, token);
    // Size is part of the key, so one pack loaded in two sizes has two entries.
    _cache.insert_or_assign({size, packId}, cover);
    co_return cover;
}

TexturePtr PackPreviewLoader::TryGetPreviewFromCache(const std::string& packId, PackPreviewSize size) const {
    const auto cached = _cache.find({size, packId});
    return cached == _cache.end() ? nullptr : cached->second;
}

void PackPreviewLoader::ClearCache() {
    _cache.clear();
    // Covers are downloads and have no asset key, so the fallback is the only asset to release.
    _assetsManager->ReleaseAsset(cFallbackPreviewKey);
}

}  // namespace Tindra
