/*
 * Stores, merges and removes the local copy of a picture's record. Saving works on a duplicate, so
 * counting the current visit leaves the caller's record as it was. Loading goes the other way and
 * changes the caller's record.
 */
#include "game/catalogue/local_saved_match_provider.h"

#include "data/profiles/records/local_match_copy.h"
#include "data/profiles/rules/match_utils.h"
#include "engine/core/failure.h"
#include "game/catalogue/wand_state.h"
#include "pdata/match_info.pb.h"

namespace Tindra {

using namespace Orvane;

void LocalSavedMatchProvider::SaveMatchProgressLocally(const MatchProgressPtr& matchProgress,
                                                       Engine::Durability durability) {
    if (!matchProgress) return;
    MSPData::MatchProgress copy = *matchProgress;
    if (!copy.isfinished()) {
        if (WandState::Current().IsWandInProgress) return;
        MatchUtilsImpl::CalculateSpentTime(copy);
    }
    LocalMatchCopy::Write(copy, durability);
}

MatchProgressPtr LocalSavedMatchProvider::LoadLocalMatchProgress(MatchProgressPtr extMatchProgress) {
    if (!extMatchProgress) return nullptr;
    MSPData::MatchProgress& record = *extMatchProgress;
    if (const auto copy = LocalMatchCopy::Read(record.matchid())) {
        // The larger time wins, so an old copy can't lower it: 120 in the record and 90 in the
        // copy stay 120. This comes before the test below, so the time is merged even when the
        // painting is refused.
        record.set_spenttime(std::max(record.spenttime(), copy->spenttime()));
        if (LocalMatchCopy::BelongsTo(*copy, record) && !record.isfinished() &&
            LocalMatchCopy::RegionsFit(*copy, record)) {
            LocalMatchCopy::TakePainting(record, *copy, copy->isfinished());
        }
    }
    return extMatchProgress;
}

void LocalSavedMatchProvider::DeleteLocalMatchProgress(const std::string& matchTypeID) {
    if (matchTypeID.empty()) return;
    Engine::RunReporting("Deleting a picture's local progress", [&] { LocalMatchCopy::Remove(matchTypeID); });
}

}  // namespace Tindra
