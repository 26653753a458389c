/*
 * Searches a page's cells by type id from the front; each pointer is dereferenced, so none may be
 * null.
 */
#include "game/shared/cells/page_view_data.h"

#include <algorithm>

namespace Tindra {

int IndexOfCell(const CellList& cells, const std::string& typeId) {
    const auto found = std::ranges::find(cells, typeId, &CellViewData::GetTypeId);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

}  // namespace Tindra
