/*
 * Opens the screen of one pack and fills it. The request travels as the view's value: Open packs
 * it in, Show unpacks it, sets the texts, the progress and the pages, and starts a coroutine that
 * puts the big banner in place of the preview. Hide unlinks the header and renews the cancellation
 * source from which the load had its token.
 */
#include "game/library/packs/ui_pack_view.h"

#include <boost/algorithm/string/replace.hpp>

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/locator/di.h"
#include "game/library/packs/pack_progress.h"
#include "game/library/packs/ui_pack_reward_view.h"
#include "game/library/scrollers/match_scroll_page_data.h"
#include "game/shared/cells/preview_fade.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/scroller/meta_scroll_header.h"
#include "game/shared/scroller/page_scroll_controller.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cFadeDuration = 0.2s;

}  // namespace

void UIPackView::Open(const PackViewRequest& request, const std::string& screenId) {
    ViewManager::Instance()->StackView(
        {.viewName = ViewData::Pack,
         .value = request,
         .events = {{"screen_id", screenId}, {"tab_id", request.pack->PackName}}});
}

void UIPackView::Show(const ViewData& data) {
    // The value must hold a PackViewRequest, or the cast throws std::bad_any_cast. Both names
    // refer into data, so the pack is copied into a member to outlast the call.
    const auto& [pack, preview] = std::any_cast<const PackViewRequest&>(data.value);
    ScreenBase::Show(data);
    _packData = pack;

    _refs.titleText.SetKey(pack->PackName);
    // A pack named "pack_cats" takes its text from "pack_description_cats"; a name without "pack_"
    // would use one key for title and body.
    _refs.bodyText.SetKey(boost::replace_all_copy(pack->PackName, "pack_", "pack_description_"));
    const PackProgress progress(*pack);
    _refs.progressText.SetText(fmt::format("{0}/{1}", progress.finished, progress.total));
    _refs.progressFill.SetValue(progress.Share());

    // Set before the load starts, so that the banner replaces this picture and not the reverse.
    ShowPreview(preview);
    Start(LoadPreviewAsync(pack->PackId, _previewRequest.Renew()));

    _refs.pageScrollController.SetData(std::make_shared<PackScrollPageData>(*pack),
                                       _refs.header.GetSettings(), true, true, 0);
    _refs.packRewardView.Setup(pack);
    _refs.header.LinkWithScroll(_refs.pageScrollController);
}

void UIPackView::Hide(Seconds delay) {
    ScreenBase::Hide(delay);
    _refs.header.Unlink();
    _packData = nullptr;
    _previewRequest.Renew();
}

void UIPackView::ShowPreview(TexturePtr texture) const {
    _refs.preview.GetObject().SetActive(texture != nullptr);
    _refs.preview.SetTexture(std::move(texture));
}

Task<> UIPackView::LoadPreviewAsync(std::string packId, CancellationToken token) {
    auto* loader = Orvane::DI::Get<IPackPreviewLoader>();
    const TexturePtr cached = loader->TryGetPreviewFromCache(packId, PackPreviewSize::big);
    // A cached banner needs no overlay and no fade; otherwise the overlay stays opaque until the
    // tween below takes it from 1 to 0.
    _refs.loadingOverlay.SetAlpha(cached ? 0 : 1);
    if (cached) co_return ShowPreview(cached);

    ShowPreview(co_await loader->LoadPreviewAsync(packId, PackPreviewSize::big, token));
    co_await Tween::Alpha(_refs.loadingOverlay, 0,
                          {.duration = cFadeDuration, .ease = Ease::OutSine, .startDelay = cPreviewFadeDelay})
        .Play(token);
}

}  // namespace Tindra
