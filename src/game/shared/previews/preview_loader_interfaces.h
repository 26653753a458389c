// The loaders of picture previews, pack covers and hidden-pet level pictures, as the locator holds them.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/shared/requests/pack_preview_requester.h"

namespace Tindra {

class CellViewData;
class MatchViewData;

// For all three: a load that finds nothing gives the shared fallback image, a miss in the cache gives null,
// and the caches are emptied when the main scene is left. A texture lives on while anybody still shows it.

class IMatchPreviewLoader {
public:
    virtual ~IMatchPreviewLoader() = default;

    virtual Engine::TexturePtr TryGetPreviewFromCache(const MatchViewData& matchViewData) const = 0;
    // From now on, regularly drops the previews whose cells have all left the screen.
    virtual void RunCacheCheck() = 0;
    // A picture that was begun shows the player's progress. Two loads of one picture are not merged.
    virtual Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::shared_ptr<const MatchViewData> matchData,
                                                              Engine::CancellationToken token) = 0;
    virtual void ClearCache() = 0;
    // Call it whenever the picture's coloured file changes.
    virtual void ClearCachedMatchPreview(const std::string& matchID) = 0;
    virtual void TrackMatchThatWasVisible(const CellViewData& match) = 0;
    // The last of a picture's cells takes its preview along.
    virtual void StopTrackingMatch(const CellViewData& match) = 0;
};

class IPackPreviewLoader {
public:
    virtual ~IPackPreviewLoader() = default;

    virtual Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::string packId, PackPreviewSize size,
                                                              Engine::CancellationToken token) = 0;
    virtual Engine::TexturePtr TryGetPreviewFromCache(const std::string& packId,
                                                      PackPreviewSize size) const = 0;
    virtual void ClearCache() = 0;
};

class IHogPreviewLoader {
public:
    virtual ~IHogPreviewLoader() = default;

    // The asset "<levelName>_Preview".
    virtual Engine::Task<Engine::TexturePtr> LoadPreviewAsync(std::string levelName,
                                                              Engine::CancellationToken token) = 0;
    virtual Engine::Task<> PreloadCurrentLevelTexture(std::string levelName,
                                                      Engine::CancellationToken token) = 0;
    virtual Engine::TexturePtr TryGetPreviewFromCache(const std::string& levelName) const = 0;
    // The one preloaded last. It outlasts `ClearCache`, for the way back from the hidden-pet scene.
    virtual Engine::TexturePtr CurrentLevelTexture() const = 0;
    virtual void ClearCache() = 0;
};

}  // namespace Tindra
