// Keeps a copy of the picture being painted in the key-value store, so that a killed game loses nothing.
#pragma once

#include <string>

#include "data/profiles/records/profile_types.h"
#include "engine/storage/files.h"

namespace Tindra {

// The first two accept null.
class LocalSavedMatchProvider final {
public:
    // An unfinished picture is stored with the current visit counted, and not at all while a wand paints.
    static void SaveMatchProgressLocally(const Orvane::MatchProgressPtr& matchProgress,
                                         Engine::Durability durability = Engine::Durability::Synced);
    // Brings the record up to date from the copy, in place, and returns it.
    static Orvane::MatchProgressPtr LoadLocalMatchProgress(Orvane::MatchProgressPtr extMatchProgress);
    static void DeleteLocalMatchProgress(const std::string& matchTypeID);
};

}  // namespace Tindra
