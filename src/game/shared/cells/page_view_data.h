// The cells of one page, in display order, and the cells that show nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shared/main_screen/cell_view_data.h"

namespace Tindra {

using CellViewDataPtr = std::shared_ptr<CellViewData>;
using CellList = std::vector<CellViewDataPtr>;

// The place of the first cell with that type id, or -1.
int IndexOfCell(const CellList& cells, const std::string& typeId);

class EmptyCellViewData : public CellViewData {
public:
    explicit EmptyCellViewData(float size) : _size(size) {}

    float GetHeight() const final { return _size; }

private:
    float _size;
};

class FooterScrollData final : public EmptyCellViewData {
public:
    using EmptyCellViewData::EmptyCellViewData;
};

class PageViewData {
public:
    explicit PageViewData(std::string typeId = {}, CellList data = {})
        : _typeId(std::move(typeId)), _data(std::move(data)) {}
    virtual ~PageViewData() = default;

    const std::string& GetTypeId() const { return _typeId; }
    CellList& GetScrollData() { return _data; }

private:
    std::string _typeId;
    CellList _data;
};

using PageViewDataPtr = std::shared_ptr<PageViewData>;

}  // namespace Tindra
