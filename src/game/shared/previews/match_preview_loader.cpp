/*
 * Finds a picture's preview in the cache, the built-in assets or a download, and drops it again
 * once its cells are gone. A load caches what it found together with the revision it was made for,
 * and falls back on a shared image otherwise. Separately, cells are tracked by picture id, and a
 * repeated check uses them to decide which previews may go. Both ways of dropping end in
 * `ClearCachedMatchPreview`, which also releases the built-in asset.
 */
#include "game/shared/previews/match_preview_loader.h"

#include "data/assets/assets_manager_interface.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/main_screen/cell_view_data.h"
#include "game/shared/previews/preview_sources.h"
#include "game/shared/requests/preview_requester.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace PreviewSources;

const Logger cLog{"MatchPreviewLoader"};

constexpr Seconds cFirstCacheCheck = 20s;
constexpr Seconds cCacheCheckPeriod = 10s;

// A handle that no longer leads to a cell counts as off screen.
bool IsOnScreen(const Handle<const CellViewData>& cell) {
    return cell && cell->VisibleOnScreen;
}

}  // namespace

MatchPreviewLoader::MatchPreviewLoader(std::shared_ptr<IProfilesManager> profilesManager,
                                       std::shared_ptr<IDownloaderFeature> downloader,
                                       std::shared_ptr<IAssetsManager> assetsManager)
    : _profilesManager(std::move(profilesManager)),
      _downloader(std::move(downloader)),
      _assetsManager(std::move(assetsManager)) {}

TexturePtr MatchPreviewLoader::TryGetPreviewFromCache(const MatchViewData& matchViewData) const {
    const auto cached = _textureCache.find(matchViewData.MatchTypeID());
    // The revisions must be equal, not merely newer: an entry made for 5 is a miss for a picture
    // at 6. The old entry stays until a load replaces it or it is dropped.
    const bool isCurrent =
        cached != _textureCache.end() && cached->second.updatedAt == matchViewData.UpdatedAt();
    return isCurrent ? cached->second.texture : nullptr;
}

Task<TexturePtr> MatchPreviewLoader::LoadPreviewAsync(std::shared_ptr<const MatchViewData> matchData,
                                                      CancellationToken token) {
    if (auto cached = TryGetPreviewFromCache(*matchData)) co_return cached;

    // `matchData` is held by this coroutine, so the picture and its id outlast the waits below.
    const std::string& matchID = matchData->MatchTypeID();
    const Entry entry = co_await FetchAsync(matchID, matchData->UpdatedAt(), token);
    // The fallback is returned without being cached, so a later call searches for the real preview
    // again.
    if (!entry.texture) co_return co_await LoadBuiltIn(_assetsManager, cFallbackPreviewKey, token);

    // A built-in preview that replaces itself must keep its key.
    if (entry.assetKey.empty()) ClearCachedMatchPreview(matchID);
    _textureCache.insert_or_assign(matchID, entry);
    co_return entry.texture;
}

Task<MatchPreviewLoader::Entry> MatchPreviewLoader::FetchAsync(std::string matchID, std::int64_t updatedAt,
                                                               CancellationToken token) {
    const auto download = [&](bool isColored) {
        return Download(_downloader,
                        std::make_shared<PreviewRequester>(matchID, updatedAt, nullptr, isColored), token);
    };

    // Empty means that no download gave a result yet, which is not the same as a result that holds
    // a null texture.
    std::optional<TexturePtr> downloaded;
    if (IsColored(matchID, updatedAt)) {
        downloaded = co_await download(true);
    } else {
        const std::string key = matchID + "_preview";
        // Only a picture without progress gets here, since the built-in asset would not show the
        // player's colours.
        if (auto builtIn = co_await LoadBuiltIn(_assetsManager, key, token)) {
            co_return Entry{std::move(builtIn), updatedAt, key};
        }
    }
    // Reached when the coloured download gave no result, or when no built-in asset exists. A
    // result that holds null is not tried again and leads to the fallback.
    if (!downloaded) downloaded = co_await download(false);
    co_return Entry{.texture = downloaded.value_or(nullptr), .updatedAt = updatedAt};
}

bool MatchPreviewLoader::IsColored(const std::string& matchID, std::int64_t updatedAt) const {
    // Either sign is enough: the profile knows this revision as started, or progress is stored
    // under the picture's id, whatever the revision.
    return _profilesManager->IsMatchStarted(matchID, updatedAt) ||
           AppStorage::HasKey(PlayerPrefsKeys::MatchProgressData + matchID);
}

void MatchPreviewLoader::ClearCachedMatchPreview(const std::string& matchID) {
    // Extracting takes the entry out of the map but keeps its asset key readable for the release.
    // `matchID` may refer to the entry's own key, as it does from `ClearCache`, so it is not read
    // after this. An unknown id gives an empty node and nothing happens.
    const auto dropped = _textureCache.extract(matchID);
    if (dropped && !dropped.mapped().assetKey.empty())
        _assetsManager->ReleaseAsset(dropped.mapped().assetKey);
}

// Entries go one by one, because each built-in one has an asset to release. Every pass removes the
// first entry, so the loop ends. The periodic check stops as well and needs a new `RunCacheCheck`.
void MatchPreviewLoader::ClearCache() {
    while (!_textureCache.empty()) ClearCachedMatchPreview(_textureCache.begin()->first);
    _assetsManager->ReleaseAsset(cFallbackPreviewKey);
    _library.clear();
    StopCacheCheck();
}

void MatchPreviewLoader::TrackMatchThatWasVisible(const CellViewData& match) {
    // Creates the group for a picture's first cell. A cell that is already in it is not added
    // twice.
    auto& cells = _library[match.GetTypeId()];
    if (std::ranges::find(cells, Handle(match)) == cells.end()) cells.emplace_back(match);
}

void MatchPreviewLoader::StopTrackingMatch(const CellViewData& match) {
    const auto tracked = _library.find(match.GetTypeId());
    if (tracked == _library.end()) return;
    auto& [matchID, cells] = *tracked;
    // Handles to vanished cells go along with this one, or they would keep the group from becoming
    // empty. With cells A and B, stopping A leaves the preview in place, and stopping B then drops
    // it.
    std::erase_if(cells, [&](const auto& cell) { return !cell || cell.Get() == &match; });
    if (cells.empty()) ClearCachedMatchPreview(matchID);
}

void MatchPreviewLoader::RunCacheCheck() {
    // Storing the new task replaces an earlier one, so the loader holds one check at a time.
    _cacheCheck = Repeat(cFirstCacheCheck, cCacheCheckPeriod, [this] { DropPreviewsOffScreen(); });
}

void MatchPreviewLoader::DropPreviewsOffScreen() {
    int dropped = 0;
    for (auto& [matchID, cells] : _library) {
        // One visible cell keeps the preview for all of them. An empty group was dealt with
        // before, or its last cell stopped being tracked.
        if (cells.empty() || std::ranges::any_of(cells, IsOnScreen)) continue;
        ClearCachedMatchPreview(matchID);
        // The emptied group stays in the map but is skipped, until a cell is tracked again.
        // Removing it here would disturb the loop over the map.
        cells.clear();
        ++dropped;
    }
    if (dropped > 0) cLog.Debug("Cleared <color=red><b>{0}</b></color> previews in cached", dropped);
}

}  // namespace Tindra
