/*
 * Shows a pack's name and cover in a news tab and opens the pack on a click. Construction unpacks
 * the data, keeps the pack and starts the cover task, which uses the cached texture at once or
 * shows the loading sign while it waits for the loader.
 */
#include "game/library/news/ui_pack_tab.h"

#include "config_game/config_news_types.pb.h"
#include "engine/scene/object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "frame/locator/di.h"
#include "game/library/news/ui_news.h"
#include "game/library/packs/ui_pack_view.h"
#include "game/shared/previews/preview_loader_interfaces.h"

namespace Tindra {

using namespace Engine;

void UIPackTab::Construct(std::string newsTypeId, const std::any& data) {
    UINewsTab::Construct(std::move(newsTypeId), data);
    // Without data the pack stays null, and a click then does nothing.
    if (!data.has_value()) return;

    const auto& [pack, entry] = std::any_cast<const PackNews&>(data);
    _packData = pack;
    // A configured title wins only if it is not empty.
    _refs.packName.SetKey(entry && !entry->title().empty() ? entry->title() : pack->PackName);
    // The pack must be stored by now, as the task reads its id.
    Start(ShowCoverAsync(_previewRequest.Renew()));
}

void UIPackTab::OnClickEvent() {
    if (_packData) UIPackView::Open({.pack = _packData}, UINews::EventScreenID);
}

Task<> UIPackTab::ShowCoverAsync(CancellationToken token) {
    auto* loader = Orvane::DI::Get<IPackPreviewLoader>();
    TexturePtr cover = loader->TryGetPreviewFromCache(_packData->PackId, PackPreviewSize::big);
    if (!cover) {
        _refs.loading.SetActive(true);
        cover = co_await loader->LoadPreviewAsync(_packData->PackId, PackPreviewSize::big, token);
    }
    _refs.previewImage.SetTexture(std::move(cover));
    _refs.loading.SetActive(false);
}

}  // namespace Tindra
