// The row that opens a month of the calendar, and counts its finished pictures.
#pragma once

#include "engine/core/color.h"
#include "game/shared/cells/tindra_cell_view.h"

namespace Engine {
class Text;
}

namespace Tindra {

class MonthlyBlockHeader final : public TindraCellView {
public:
    static constexpr const char* cTemplate = "Month Header";

    struct Refs {
        Engine::Text& label;
        Engine::Text& matchCountText;
        // Shown once the month is complete.
        Engine::Object& icon;
        Engine::Color mainColor;
        Engine::Color numberColor;
    };

    explicit MonthlyBlockHeader(const Refs& refs) : _refs(refs) {}

    // Takes a `DailyBlockData`. It holds nothing to release, and reports nothing.
    void LinkWithData(const CellViewDataPtr& data) override;
    void OnShown() override {}
    void OnHidden() override {}
    void LogOnBecameVisible() override {}

private:
    Refs _refs;
};

Engine::Object& BuildMonthHeader(Engine::Object& parent);

}  // namespace Tindra
