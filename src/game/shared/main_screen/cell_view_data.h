// The data of one cell of a scrolling list. The base itself is the slot under a page's header.
#pragma once

#include <string>

#include "engine/core/handle.h"

namespace Tindra {

class CellViewData : public Engine::Tracked {
public:
    static constexpr float cDefaultHeight = 100;

    // The id of the picture, the pack or whatever else the cell shows.
    virtual std::string GetTypeId() const { return {}; }
    virtual float GetHeight() const { return cDefaultHeight; }
    virtual void LoadPreview() {}
    virtual void Clear() {}

    bool VisibleOnScreen = false;
    // Its place in a grid.
    int ColumnIndex = 0;
    int RowIndex = 0;
    // Where analytics says that it is shown.
    std::string ScreenId;
    std::string TabId;
};

}  // namespace Tindra
