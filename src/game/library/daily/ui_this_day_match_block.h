// Today's picture, beside its date and its reward.
#pragma once

#include "game/shared/cells/tindra_cell_view.h"

namespace Tindra {

class RewardLabel;
class UICalendar;
class UIMatch;

class UIThisDayMatchBlock final : public TindraCellView {
public:
    static constexpr const char* cTemplate = "This Day";
    // What it needs beside the picture.
    static constexpr float cBaseWidth = 136;

    struct Refs {
        UIMatch& match;
        UICalendar& calendar;
        RewardLabel& activeReward;
        Engine::Object& claimedReward;
    };

    explicit UIThisDayMatchBlock(const Refs& refs) : _refs(refs) {}

    // Takes a `MatchScrollData`, and keeps the first picture that it is given.
    void LinkWithData(const CellViewDataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void LogOnBecameVisible() override;

    void HideDailyMatchVisual() const;

private:
    Refs _refs;
    bool _initialized = false;
};

Engine::Object& BuildThisDayBlock(Engine::Object& parent);

}  // namespace Tindra
