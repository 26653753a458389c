/*
 * Makes one layer per sort order on demand and keeps the layers' sibling order in step with the
 * numbers.
 */
#include "ui/elements/ui_root.h"

#include "engine/ui/blocks/blocks.h"
#include "engine/ui/canvas_scaler.h"

namespace Orvane {

using namespace Engine;

Vec2 UIRoot::Resolution() const {
    return GetObject().Get<CanvasScaler>().ReferenceResolution();
}

Object& UIRoot::GetParent(int sortOrder) {
    const auto [entry, isNew] = _sortOrderToParent.try_emplace(sortOrder);
    if (isNew) {
        entry->second = Layer(*this, fmt::format("SORT_ORDER_{0}", sortOrder));
        // The map is sorted, so the distance is the layer's rank: with 10 and 1000 present, a new
        // 500 goes to index 1, between them.
        entry->second->SetSiblingIndex(std::distance(_sortOrderToParent.begin(), entry));
    }
    return *entry->second;
}

void UIRoot::Dispose() {
    GetObject().Destroy();
}

}  // namespace Orvane
