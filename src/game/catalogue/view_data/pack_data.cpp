/*
 * Works out a pack's progress and reward state from the player data on each call, without storing
 * them, and builds the list of view data that shows the pack.
 */
#include "game/catalogue/view_data/pack_data.h"

#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Orvane;

int PackData::GetFinishedMatchesCount() const {
    auto* profiles = DI::TryGet<IProfilesManager>();
    // Without player data nothing counts as finished, and the reward stays locked.
    if (!profiles) return 0;
    return static_cast<int>(std::ranges::count_if(Matches, [&](const MatchData& match) {
        return profiles->IsMatchFinished(match.MatchTypeID, match.UpdatedAt);
    }));
}

PackData::RewardState PackData::GetRewardState() const {
    auto* profiles = DI::TryGet<IProfilesManager>();
    if (!profiles) return RewardState::Locked;
    // Asked before counting, so a claimed pack stays claimed even if pictures are added to it
    // later.
    if (profiles->IsRewardClaimedForPack(PackId)) return RewardState::Claimed;
    // With 12 pictures, 11 finished keep it locked and the twelfth opens it.
    return GetFinishedMatchesCount() >= std::ssize(Matches) ? RewardState::Available : RewardState::Locked;
}

void PackData::CreateInternalCategory(MatchViewCache& cache, const MatchInfoMaps& info) {
    InternalCategory = std::make_shared<CategoryViewData>(PackId);
    // The last argument keeps finished pictures in the list.
    InternalCategory->SyncWith(Matches, cache, info, false);
}

void PackGroupData::SortPacks() {
    std::ranges::stable_sort(Packs, {}, &PackData::Order);
}

}  // namespace Tindra
