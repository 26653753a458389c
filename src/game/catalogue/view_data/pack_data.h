// A themed set of pictures with a reward for finishing them all, and the group that it is shown in.
#pragma once

#include "game/catalogue/view_data/category_view_data.h"

namespace Tindra {

struct PackData {
    enum class RewardState { Locked = 0, Available = 1, Claimed = 2 };

    int GetFinishedMatchesCount() const;
    RewardState GetRewardState() const;
    void CreateInternalCategory(MatchViewCache& cache, const MatchInfoMaps& info);

    std::string PackId;
    std::string PackName;  // also the key of its title
    std::string GroupId;
    std::uint32_t Order = 0;
    Orvane::ConfigPtr<MSConfigGame::Reward> Reward;  // null when it has none
    std::vector<MatchData> Matches;
    CategoryViewDataPtr InternalCategory;
};

using PackDataPtr = std::shared_ptr<PackData>;

// A group stays when all its packs are closed, so it may be empty.
struct PackGroupData {
    void SortPacks();

    std::string PackGroupId;  // also the key of its title
    std::uint32_t Order = 0;
    std::vector<PackDataPtr> Packs;
};

using PackGroupDataPtr = std::shared_ptr<PackGroupData>;

}  // namespace Tindra
