// Loads pictures' previews, and keeps each for as long as one of its cells is on screen.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "game/shared/previews/preview_loader_interfaces.h"

namespace Orvane {
// Holds two maps that share the picture id as key: one for cached previews, one for the cells that
// showed them. Loading fills the first and tracking fills the second, so a preview can be cached
// without any tracked cell. The periodic check looks only at pictures with tracked cells; the rest
// stay until they are cleared by id or with the whole cache.
class IAssetsManager;
class IDownloaderFeature;
class IProfilesManager;
}  // namespace Orvane

namespace Tindra {

class MatchPreviewLoader final : public IMatchPreviewLoader {
public:
    MatchPreviewLoader(std::shared_ptr<Orvane::IProfilesManager> profilesManager,
                       std::shared_ptr<Orvane::IDownloaderFeature> downloader,
                       std::shared_ptr<Orvane::IAssetsManager> assetsManager);

    Engine::TexturePtr TryGetPreviewFromCache(const MatchViewData& matchViewData) const override;
    Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::shared_ptr<const MatchViewData> matchData,
                                                      Engine::CancellationToken token) override;
    void ClearCache() override;
    void ClearCachedMatchPreview(const std::string& matchID) override;

    void TrackMatchThatWasVisible(const CellViewData& match) override;
    void StopTrackingMatch(const CellViewData& match) override;
    void RunCacheCheck() override;
    void StopCacheCheck() { _cacheCheck = {}; }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    // A cached preview with what is needed to judge and to release it.
    struct Entry {
        Engine::TexturePtr texture;
        // The picture's revision at the time of the load, compared on every lookup.
        std::int64_t updatedAt = 0;
        std::string assetKey;  // empty for a download
    };

    bool IsColored(const std::string& matchID, std::int64_t updatedAt) const;
    // Gives an entry with a null texture when no source has the preview. It does not touch the
    // cache; that is left to `LoadPreviewAsync`.
    Engine::Task<Entry> FetchAsync(std::string matchID, std::int64_t updatedAt,
                                   Engine::CancellationToken token);
    void DropPreviewsOffScreen();

    std::shared_ptr<Orvane::IProfilesManager> _profilesManager;
    std::shared_ptr<Orvane::IDownloaderFeature> _downloader;
    std::shared_ptr<Orvane::IAssetsManager> _assetsManager;
    // Both by picture id.
    std::unordered_map<std::string, Entry> _textureCache;
    // Handles and not owning pointers: they are tested before use, as a cell may be gone by then.
    std::unordered_map<std::string, std::vector<Engine::Handle<const CellViewData>>> _library;
    // Its callback uses `this`, so it belongs to the loader and must not outlast it.
    Engine::Task<> _cacheCheck;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
