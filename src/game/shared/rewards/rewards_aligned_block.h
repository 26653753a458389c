// The row of tiles that shows a reward, with a gift that stands in for them until they drop.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/namespaces.h"

namespace config_game {
class Reward;
}

namespace Tindra {

class BoomConfetti;
class RewardConsumable;

class RewardsAlignedBlock final : public Engine::Component {
public:
    struct Refs {
        // Holds the tiles, and is scaled down when they are wider than the block.
        Engine::Object& row;
        RewardConsumable& rewardWands;
        RewardConsumable& rewardHints;
        RewardConsumable& rewardAds;
        RewardConsumable& rewardWatermark;
        RewardConsumable& rewardBone;
        // Stays for a reward that has no tile, such as a picture.
        Engine::Object& gift;
        BoomConfetti& confetti;
    };

    explicit RewardsAlignedBlock(const Refs& refs);

    void SetupRewards(const MSConfigGame::Reward& reward);
    void ShowRewards();
    void StopAndHide();

private:
    void FitRow();

    Refs _refs;
    // In the order in which they drop.
    std::array<RewardConsumable*, 5> _rewards;
};

}  // namespace Tindra
