// Downloads pack covers, and keeps them by pack and size.
#pragma once

#include <map>

#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/previews/preview_sources.h"

namespace Tindra {

// Pairs a downloader, the source of covers, with an assets manager that supplies only the fallback
// image. Callers can ask the cache at once and start a load on a miss; the load asks the cache
// again itself.
class PackPreviewLoader final : public IPackPreviewLoader {
public:
    PackPreviewLoader(std::shared_ptr<Orvane::IDownloaderFeature> downloader,
                      std::shared_ptr<Orvane::IAssetsManager> assetsManager)
        : _downloader(std::move(downloader)), _assetsManager(std::move(assetsManager)) {}

    Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::string packId, PackPreviewSize size,
                                                      Engine::CancellationToken token) override;
    Engine::TexturePtr TryGetPreviewFromCache(const std::string& packId, PackPreviewSize size) const override;
    void ClearCache() override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    std::shared_ptr<Orvane::IDownloaderFeature> _downloader;
    std::shared_ptr<Orvane::IAssetsManager> _assetsManager;
    // An ordered map, as the pair of size and id can be compared without a hash of its own.
    std::map<std::pair<PackPreviewSize, std::string>, Engine::TexturePtr> _cache;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
