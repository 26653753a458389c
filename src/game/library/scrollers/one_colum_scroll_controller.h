// A single list, in either direction, over the cells of one page.
#pragma once

#include "game/shared/cells/tindra_cell_view.h"

namespace Tindra {

// The templates have a `TindraCellView` on their roots.
struct OneColumSettings {
    std::string dataCell;
    // For the first cell, if it is to look different.
    std::string headerCell{};
    // Unless above 0, each cell's own height counts.
    float customCellSize = -1;
};

class OneColumScrollController : public Engine::Component, public Engine::IListSource {
public:
    OneColumScrollController(Engine::RecyclingList& scroller, OneColumSettings settings)
        : _scroller(scroller), _settings(std::move(settings)) {}

    // Starts again at the beginning.
    void SetData(PageViewDataPtr data);
    Engine::RecyclingList& Scroller() const { return _scroller; }

protected:
    const CellViewDataPtr& CellAt(int dataIndex) const { return _groupData->GetScrollData().at(dataIndex); }
    const std::string& GroupId() const { return _groupData->GetTypeId(); }

    float GetCellViewSize(Engine::RecyclingList& list, int dataIndex) override;
    Engine::CellView& GetCellView(Engine::RecyclingList& list, int dataIndex) override;

private:
    void OnCreate() final;
    int GetNumberOfCells(Engine::RecyclingList& list) final;

    Engine::RecyclingList& _scroller;
    OneColumSettings _settings;
    PageViewDataPtr _groupData = std::make_shared<PageViewData>();
};

}  // namespace Tindra
