// The cells of packs and of pack groups, and the page that lists a group's packs.
#pragma once

#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/cells/page_view_data.h"
#include "game/shared/previews/preview_loader_interfaces.h"

namespace Tindra {

// Holds the pack and the preview size chosen for it; the texture itself is not kept, and each load
// goes to the loader.
class PackScrollData final : public CellViewData {
public:
    static constexpr float cHeight = 162;

    // Null on a miss.
    static Engine::TexturePtr TryGetPackPreviewFromCache(const std::string& packId, PackPreviewSize size);

    PackScrollData(PackDataPtr pack, PackPreviewSize previewSize)
        : _pack(std::move(pack)), _previewSize(previewSize) {}

    const PackDataPtr& Pack() const { return _pack; }
    // The pack's own id, which tells the cells of one list apart.
    std::string GetTypeId() const override { return _pack->PackId; }
    float GetHeight() const override { return cHeight; }

    Engine::Task<Engine::TexturePtr> LoadPreviewAsync(Engine::CancellationToken token) const;

private:
    PackDataPtr _pack;
    PackPreviewSize _previewSize;
};

class PackGroupScrollPageData final : public PageViewData {
public:
    explicit PackGroupScrollPageData(PackGroupDataPtr data);

    // Returns a pack group, not a category, despite the name.
    const PackGroupDataPtr& GetCategory() const { return _group; }

private:
    PackGroupDataPtr _group;
};

// A cell that contains a whole page. The page is built once with the cell and shared, so repeated
// requests for it return the same list of pack cells.
class PackGroupScrollData final : public CellViewData {
public:
    static constexpr float cHeight = 182;

    explicit PackGroupScrollData(PackGroupDataPtr data)
        : _pageData(std::make_shared<PackGroupScrollPageData>(std::move(data))) {}

    // The group is held by the page alone, which keeps the cell and its page on the same data.
    const PackGroupDataPtr& Data() const { return _pageData->GetCategory(); }
    PageViewDataPtr PageData() const { return _pageData; }

    // The cell answers with its page's id, which is built from the group's id.
    std::string GetTypeId() const override { return _pageData->GetTypeId(); }
    float GetHeight() const override { return cHeight; }

private:
    std::shared_ptr<PackGroupScrollPageData> _pageData;
};

}  // namespace Tindra
