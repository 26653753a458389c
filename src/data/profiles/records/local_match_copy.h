// The copy of a picture's progress that the colouring scene keeps in the key-value store.
#pragma once

#include <optional>
#include <string>

#include "data/profiles/records/profile_types.h"
#include "engine/storage/files.h"

namespace Orvane::LocalMatchCopy {

bool Exists(const std::string& matchID);
// None when it is missing, empty or unreadable.
std::optional<MSPData::MatchProgress> Read(const std::string& matchID);
void Write(const MSPData::MatchProgress& progress,
           Engine::Durability durability = Engine::Durability::Synced);
void Remove(const std::string& matchID);

// The same picture, in the same version.
bool BelongsTo(const MSPData::MatchProgress& copy, const MSPData::MatchProgress& record);
// The record's number of regions is the copy's, or is not known yet.
bool RegionsFit(const MSPData::MatchProgress& copy, const MSPData::MatchProgress& record);
// The record takes the copy's painting only if that is further on, since the copy may be the older of the
// two.
void TakePainting(MSPData::MatchProgress& record, const MSPData::MatchProgress& copy, bool isCopyFinished);

}  // namespace Orvane::LocalMatchCopy
