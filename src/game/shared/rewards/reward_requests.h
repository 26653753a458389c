// The values that the rewards window takes, besides a `PackDataPtr`, and that of the special-picture popup.
#pragma once

#include <string>
#include <vector>

#include "config_game/config_reward.pb.h"
#include "data/profiles/records/profile_types.h"
#include "game/shared/inventory/item_chest.h"
#include "game/shared/inventory/item_match.h"

namespace Tindra {

struct DailyMatchData {
    std::string MatchTypeID;
};

struct MysteryMatchData {
    std::string MatchTypeID;
    // Receives the reward that is claimed. May be null.
    Orvane::MatchProgressPtr MatchProgress;
};

struct TutorialData {
    std::string MatchTypeID;
};

struct SignalChestData {
    ItemChestPtr ChestItem;
};

struct SimpleRewardData {
    MSConfigGame::Reward Reward;
};

// Given only for an ad: a player who declines gets nothing.
struct ProgressChestRewardData {
    MSConfigGame::Reward Reward;
};

struct CritterHuntLevelsRewardData {
    MSConfigGame::Reward BaseReward;
};

struct CollectSpecialMatchData {
    std::vector<ItemMatchPtr> Matches;
    bool IsCritterHunt = false;
};

}  // namespace Tindra
