// The base of the cell views that show data in the main screen's lists.
#pragma once

#include <typeinfo>

#include "engine/ui/scroll/recycling_list.h"
#include "game/shared/cells/page_view_data.h"

namespace Tindra {

// A list calls the last three only on a view that it has linked.
class TindraCellView : public Engine::CellView {
public:
    // Binds the view to its data, and shows it.
    virtual void LinkWithData(const CellViewDataPtr& data) = 0;
    virtual void OnShown() = 0;
    // It has left the screen: let go of loads and pooled children.
    virtual void OnHidden() = 0;
    virtual void LogOnBecameVisible() = 0;

protected:
    // Data of another kind is a mistake, and throws `std::bad_cast`.
    template <class T>
    static std::shared_ptr<T> DataAs(const CellViewDataPtr& data) {
        auto typed = std::dynamic_pointer_cast<T>(data);
        if (data && !typed) throw std::bad_cast();
        return typed;
    }
};

// Those of the list's active views that show data.
inline std::vector<TindraCellView*> ActiveDataCells(const Engine::RecyclingList& list) {
    std::vector<TindraCellView*> cells;
    for (Engine::CellView* view : list.ActiveCellViews()) {
        if (auto* cell = dynamic_cast<TindraCellView*>(view)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace Tindra
