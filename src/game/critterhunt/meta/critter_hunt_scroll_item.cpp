/*
 * Shows one level in a cell that the list reuses for different levels. Linking stores the data and
 * redraws everything from it: the overlays by state, the number, the picture and the progress.
 * Pictures come from the cache when they can, otherwise from a load that runs under a cancellation
 * token. Hiding the cell or giving it another level cancels that load, so a late picture can't
 * land on the wrong level.
 */
#include "game/critterhunt/meta/critter_hunt_scroll_item.h"

#include <fmt/format.h>

#include "engine/core/scope_guard.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/utils/cancellation_token_source_utils.h"
#include "game/critterhunt/meta/critter_hunt_header.h"
#include "game/critterhunt/meta/loading_overlay.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/previews/preview_loader_interfaces.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void CritterHuntScrollItem::LinkWithData(const CellViewDataPtr& data) {
    _data = DataAs<CritterHuntScrollData>(data);
    OnShown();
}

void CritterHuntScrollItem::OnShown() {
    // The cell can be shown before it has been linked with data.
    if (!_data) return;
    const CompletionState state = _data->State;
    _refs.completedOverlay.SetActive(state == CompletionState::Completed);
    _refs.activeOverlay.SetActive(state == CompletionState::Active);
    _refs.lockedOverlay.SetActive(state == CompletionState::Locked);
    SetupOverlay(state);
    _refs.levelIndexText.SetText(std::to_string(_data->LevelNumber));
    SetPreviewImageIfNeeded(state, _data->PrefabName);
    UpdateProgressLabels();
}

void CritterHuntScrollItem::OnHidden() {
    ClearPreviewRequesting();
    _refs.loadingOverlay.HideImmediate();
}

void CritterHuntScrollItem::LogOnBecameVisible() {
    if (!_data) return;
    OrvaneAnalytics::LevelBecameVisibleHog(_data->PrefabName, static_cast<int>(_data->State),
                                           FeatureTabKeys::cCritterHunt);
}

void CritterHuntScrollItem::OnPointerClick(const PointerEvent&) {
    if (_data && _data->State == CompletionState::Active) CritterHuntHeader::GoToGameplay();
}

void CritterHuntScrollItem::SetPreviewImageIfNeeded(CompletionState state, const std::string& previewKey) {
    // A recycled cell must not show, or go on loading, the picture of its last level.
    OnHidden();
    // A locked level neither looks up nor loads its picture.
    const bool isLocked = state == CompletionState::Locked;
    const TexturePtr cached =
        isLocked ? nullptr : DI::Get<IHogPreviewLoader>()->TryGetPreviewFromCache(previewKey);
    // Without a cached picture this clears and hides the image, so the former level's picture is
    // gone while the new one loads.
    ShowPreview(cached);
    if (isLocked || cached) return;
    _refs.loadingOverlay.Show();
    // Each load gets a new token source. The one before it was already cancelled by the OnHidden
    // call above.
    Start(LoadPreviewAsync(previewKey, _previewRequest.emplace().Token()));
}

// The key is taken by value, because the coroutine outlives the call and the cell's data may be
// replaced while it waits.
Task<> CritterHuntScrollItem::LoadPreviewAsync(std::string previewKey, CancellationToken token) {
    // Whoever cancels the load hides the overlay too, and may have shown it again since.
    const ScopeGuard uncover(Guard([this, token] {
        // Runs however the load ends, by success or by an exception, so a failed load doesn't
        // leave the spinner turning.
        if (!token.IsCancelled()) _refs.loadingOverlay.Hide();
    }));
    ShowPreview(co_await DI::Get<IHogPreviewLoader>()->LoadPreviewAsync(previewKey, token));
}

void CritterHuntScrollItem::ShowPreview(TexturePtr texture) {
    _refs.previewImage.GetObject().SetActive(texture != nullptr);
    _refs.previewImage.SetTexture(std::move(texture));
}

void CritterHuntScrollItem::ClearPreviewRequesting() {
    CancellationTokenSourceUtils::CancelAndDispose(_previewRequest);
}

void CritterHuntScrollItem::UpdateProgressLabels() {
    _refs.progressLabel.SetText(fmt::format("{0}%", _data->CurrentLevelProgress));
    // Moves the fill from its lowest to its highest position. With limits of -26 and 0, 40 percent
    // gives -15.6. Values outside 0 to 100 stop at the limits, though the label still prints them
    // as they are.
    const float share = Clamp01(static_cast<float>(_data->CurrentLevelProgress) / 100);
    _refs.progressIndicator.SetAnchoredPosition(
        {_refs.progressIndicator.AnchoredPosition().x,
         Lerp(_refs.minProgressIndicatorY, _refs.maxProgressIndicatorY, share)});
}

}  // namespace Tindra
