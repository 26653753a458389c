/*
 * Gives a cell its picture's id, height and origin, and runs the loads of its preview. A preload
 * uses the object's own cancellation source and task scope, while a view that calls
 * `LoadPreviewAsync` brings its own token. Both leave the same mark, by which others see that a
 * load is under way.
 */
#include "game/shared/cells/match_scroll_data.h"

#include "frame/locator/di.h"
#include "frame/utils/cancellation_token_source_utils.h"
#include "game/shared/previews/preview_loader_interfaces.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

MatchScrollData::MatchScrollData(MatchViewDataPtr matchData, std::string screenId, std::string tabId,
                                 bool inMyWorks)
    : _match(std::move(matchData)), _inMyWorks(inMyWorks) {
    ScreenId = std::move(screenId);
    TabId = std::move(tabId);
}

MatchOrigin MatchScrollData::Origin() const {
    return {GetMatchPlacement(MatchContext), ColumnIndex, RowIndex, ScreenId, TabId};
}

std::string MatchScrollData::GetTypeId() const {
    return _match ? _match->MatchTypeID() : std::string();
}

float MatchScrollData::GetHeight() const {
    // The aspect is width over height: 0.5 gives 170 / 0.5 = 340. Without a picture the cell is
    // square.
    return _match ? cWidth / _match->PreviewAspect : cWidth;
}

void MatchScrollData::LoadPreview() {
    if (LoadingInProgress() || TryGetPreviewFromCache()) return;
    CancelPreviewLoading();
    _tasks.Start(LoadPreviewAsync(_preload.emplace().Token()));
}

Task<TexturePtr> MatchScrollData::LoadPreviewAsync(CancellationToken token) {
    auto* loader = DI::TryGet<IMatchPreviewLoader>();
    if (!loader || !_match) co_return nullptr;
    const auto mark = std::make_shared<char>();
    // A second load replaces the mark being watched, so the end of the first no longer counts.
    _loading = mark;
    co_return co_await loader->LoadPreviewAsync(_match, token);
}

TexturePtr MatchScrollData::TryGetPreviewFromCache() const {
    const auto* loader = DI::TryGet<IMatchPreviewLoader>();
    return loader && _match ? loader->TryGetPreviewFromCache(*_match) : nullptr;
}

void MatchScrollData::CancelPreviewLoading() {
    // Forgets a load under a view's token too, though only the preload is cancelled here.
    _loading.reset();
    CancellationTokenSourceUtils::CancelAndDispose(_preload);
}

void MatchScrollData::TrackMatchThatWasVisible() const {
    if (auto* loader = DI::TryGet<IMatchPreviewLoader>()) loader->TrackMatchThatWasVisible(*this);
}

}  // namespace Tindra
