/*
 * Binds a tile to a pack and manages its preview. Linking fills in the name and progress and then
 * runs the same steps as becoming visible: a cached preview appears at once, otherwise a load
 * starts and the tile fades in when it ends. Hiding renews the cancellation source, so a load does
 * not outlive the tile's time on screen.
 */
#include "game/library/packs/ui_pack.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "game/library/packs/pack_progress.h"
#include "game/library/packs/ui_pack_view.h"
#include "game/library/scrollers/pack_scroll_data.h"
#include "game/shared/cells/preview_fade.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void UIPack::OpenView(PackDataPtr pack, TexturePtr preview) {
    UIPackView::Open({std::move(pack), std::move(preview)}, BAScreenId::explore);
}

void UIPack::LinkWithData(const CellViewDataPtr& data) {
    _data = DataAs<PackScrollData>(data);
    // With 3 of 12 finished the text is "3 / 12" and the ring is filled to 0.25. A pack without
    // matches gives a share of 0, not a division by zero.
    const PackProgress progress(*_data->Pack());
    _refs.titleText.SetKey(_data->Pack()->PackName);
    _refs.progressText.SetText(fmt::format("{0} / {1}", progress.finished, progress.total));
    _refs.progressFill.SetFillAmount(progress.Share());
    _refs.progressCircle.SetActive(progress.finished != progress.total);
    _refs.checkmarkCircle.SetActive(progress.finished == progress.total);
    OnShown();
}

void UIPack::OnShown() {
    _data->VisibleOnScreen = true;
    // A fade still running from the previous pack would keep overwriting the alpha set below.
    _appearTween.Stop();
    // Renewed even if the preview turns out to be cached, because a load for the tile's previous
    // pack may still be under way.
    const CancellationToken token = _previewRequest.Renew();

    const TexturePtr cached =
        PackScrollData::TryGetPackPreviewFromCache(_data->GetTypeId(), _refs.previewSize);
    // A null texture is set too, which clears the picture of the previous pack.
    _refs.preview.SetTexture(cached);
    ShowLoading(cached ? 0 : 1);
    if (!cached) Start(LoadPreviewAsync(token));
}

void UIPack::OnHidden() {
    _data->VisibleOnScreen = false;
    _previewRequest.Renew();
}

void UIPack::OnClick() {
    if (!_data) return;
    OrvaneAnalytics::UserActivity(_data->Pack()->PackName, BAUserActivityAction::action_open_pack);
    OpenView(_data->Pack());
}

void UIPack::ShowLoading(float alpha) const {
    _refs.loadingOverlay.SetAlpha(alpha);
    _refs.dataOverlay.SetAlpha(1 - alpha);
}

Task<> UIPack::LoadPreviewAsync(CancellationToken token) {
    _refs.preview.SetTexture(co_await _data->LoadPreviewAsync(token));
    PlayAppearAnimation();
}

void UIPack::PlayAppearAnimation() {
    // An inactive tile skips the fade and goes straight to its final look.
    if (!GetObject().IsActiveInHierarchy()) return ShowLoading(0);
    _appearTween =
        Tween::Custom(*this, 1.0f, 0.0f, UnevenPreviewFade(), [this](float alpha) { ShowLoading(alpha); });
}

}  // namespace Tindra
