// The gift box of the pack screen, which tells what is in it until it can be claimed.
#pragma once

#include "engine/scene/component.h"
#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/inventory/inventory_item.h"

namespace Tindra {

class UIRewardTooltip;

class UIPackRewardView final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& infoIcon;
        Engine::Object& boxIcon;
        Engine::Object& shiningRays;
        Engine::Object& claimedCheckbox;
        UIRewardTooltip& rewardTooltip;
        float tooltipOffset = 20;
    };

    explicit UIPackRewardView(const Refs& refs) : _refs(refs) {}

    void Setup(PackDataPtr pack);
    void UpdateState() const;
    void HandleOnClick();

private:
    Engine::Task<> ShowTooltipAsync();
    void ShareReward();

    Refs _refs;
    PackDataPtr _packData;
    InventoryItems _rewards;
    Engine::Task<> _tooltip;
    // While the rewards window is queued or open.
    std::optional<Engine::Subscription> _rewardClaimed;
};

}  // namespace Tindra
