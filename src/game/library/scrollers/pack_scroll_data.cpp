/*
 * Fetches pack previews through the loader in the locator, and lists a group's packs as cells with
 * mini previews. Without a loader, previews come back null.
 */
#include "game/library/scrollers/pack_scroll_data.h"

#include "frame/locator/di.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

TexturePtr PackScrollData::TryGetPackPreviewFromCache(const std::string& packId, PackPreviewSize size) {
    const auto* loader = DI::TryGet<IPackPreviewLoader>();
    return loader ? loader->TryGetPreviewFromCache(packId, size) : nullptr;
}

Task<TexturePtr> PackScrollData::LoadPreviewAsync(CancellationToken token) const {
    auto* loader = DI::TryGet<IPackPreviewLoader>();
    // The fallback is a finished task, so callers can await the result either way.
    return loader ? loader->LoadPreviewAsync(_pack->PackId, _previewSize, token) : FromResult(TexturePtr());
}

// The id is read in the base's initializer, before the group is moved into the member.
PackGroupScrollPageData::PackGroupScrollPageData(PackGroupDataPtr data)
    : PageViewData(data->PackGroupId), _group(std::move(data)) {
    for (const PackDataPtr& pack : _group->Packs) {
        GetScrollData().push_back(std::make_shared<PackScrollData>(pack, PackPreviewSize::mini));
    }
}

}  // namespace Tindra
