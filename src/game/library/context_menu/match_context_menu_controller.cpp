/*
 * `Show` takes the tapped cell's data, picks a button group by the stored progress and starts
 * loading the preview. The buttons then act on that data until `Hide` or destruction clears it.
 * Preview loads and restarts share one cancellation source, which is renewed at each start and
 * again in `Clear`.
 */
#include "game/library/context_menu/match_context_menu_controller.h"

#include "data/profiles/profiles_manager_interface.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "frame/locator/di.h"
#include "game/library/scene/meta_controller.h"
#include "game/shared/cells/spent_time_text.h"
#include "game/shared/media/watermark.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr int cPopupId = 7000;

}  // namespace

MatchContextMenuController::MatchContextMenuController(const Refs& refs)
    : PopupBase(cPopupId, "match_context_menu"), _refs(refs), _completedMatchActions(DrawWatermark()) {}

void MatchContextMenuController::Show(const ViewData& data) {
    // A value of another type throws here, before the popup is shown.
    _matchScrollData = std::any_cast<MatchScrollDataPtr>(data.value);
    PopupBase::Show(data);

    const MatchProgressPtr progress =
        DI::Get<IProfilesManager>()->GetMatchProgress(_matchScrollData->GetTypeId());
    // A picture without any progress counts as unfinished. When this is true, `progress` is not
    // null, which the time text below relies on.
    const bool isFinished = progress && progress->isfinished();
    _refs.inProgressButtons.SetActive(!isFinished);
    _refs.finishedButtons.SetActive(isFinished);
    _refs.timeText.GetObject().SetActive(isFinished);
    if (isFinished) _refs.timeText.SetText(GetSpentTimeText(*progress));

    _completedMatchActions.Init(_matchScrollData->Match(), progress, nullptr);
    // The last picture is taken away first, so that a reopened menu doesn't show it while the new
    // one loads.
    _refs.previewImage.SetTexture(nullptr);
    Start(GetPreviewAsync(_matchScrollData, _cancellationTokenSource.Renew()));
}

void MatchContextMenuController::Hide(Seconds delay) {
    PopupBase::Hide(delay);
    // This runs at once, without waiting for `delay`.
    Clear();
}

void MatchContextMenuController::StartMatch() {
    if (!_matchScrollData) return;
    // The texture is whatever the preview holds now, which is null while a first load is still
    // under way.
    DI::Get<IMetaController>()->StartMatchPaint(_matchScrollData->Match(), _matchScrollData->Origin(),
                                                _refs.previewImage.GetTexture());
}

void MatchContextMenuController::Restart() {
    // The token is renewed when the reset calls back, not when the button is pressed.
    _completedMatchActions.ResetMatch(
        [this] { Start(StartMatchAfterReset(_cancellationTokenSource.Renew())); });
}

void MatchContextMenuController::Delete() {
    // `Close` must come last: through `Hide` it reaches `Clear`, which nulls the data that the two
    // calls before it read.
    _completedMatchActions.DeleteMatch([this] {
        ForgetPreview();
        MetaController::RequestMatchDeletion(_matchScrollData->GetTypeId());
        Close();
    });
}

// `data` is taken by value, so the coroutine keeps its own pointer while it waits, even if `Clear`
// nulls the member meanwhile.
Task<> MatchContextMenuController::GetPreviewAsync(MatchScrollDataPtr data, CancellationToken token) {
    // Set before any waiting, so the box has the right shape before the picture arrives.
    _refs.aspectRatioFitter.SetAspectRatio(data->Match()->PreviewAspect);
    TexturePtr preview = data->TryGetPreviewFromCache();
    if (!preview) preview = co_await data->LoadPreviewAsync(token);
    _refs.previewImage.SetTexture(std::move(preview));
}

// The order matters: the cached preview is dropped so that the next lookup doesn't find it, and
// the load is awaited so that `StartMatch` can pass on the new texture.
Task<> MatchContextMenuController::StartMatchAfterReset(CancellationToken token) {
    ForgetPreview();
    co_await GetPreviewAsync(_matchScrollData, token);
    StartMatch();
}

// It shows the progress that is gone.
void MatchContextMenuController::ForgetPreview() const {
    DI::Get<IMatchPreviewLoader>()->ClearCachedMatchPreview(_matchScrollData->GetTypeId());
}

void MatchContextMenuController::Clear() {
    _cancellationTokenSource.Renew();
    _completedMatchActions.Clear();
    _matchScrollData = nullptr;
}

}  // namespace Tindra
