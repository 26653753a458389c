// The explore tab's cell for a group of packs: its name over a row of their tiles.
#pragma once

#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/cells/tindra_cell_view.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Orvane {
class DetailedScrollRect;
}

namespace Tindra {

class OneColumScrollController;
class PackGroupScrollData;

class UIPackGroup final : public TindraCellView {
public:
    static constexpr const char* cTemplate = "Pack Group";

    struct Refs {
        Engine::Text& packNameText;
        Engine::Text& seeAllText;
        Engine::Graphic& arrowImage;
        Orvane::DetailedScrollRect& scroll;
        OneColumScrollController& scrollController;
    };

    static void OpenView(const PackGroupDataPtr& group);

    explicit UIPackGroup(const Refs& refs) : _refs(refs) {}

    // Takes a `PackGroupScrollData`. The row looks after its own tiles.
    void LinkWithData(const CellViewDataPtr& data) override;
    void OnShown() override {}
    void OnHidden() override {}
    void LogOnBecameVisible() override {}

    void OnClick();

private:
    Refs _refs;
    std::shared_ptr<PackGroupScrollData> _groupData;
};

Engine::Object& BuildPackGroupCell(Engine::Object& parent);

}  // namespace Tindra
