/*
 * Holds the rules that reset or advance a player's progress, and turns the record into JSON and
 * back. FromJson gives each missing key a default, and ToJson writes the same keys, so a key must
 * be changed in both.
 */
#include "game/shared/critterhunt/hog_player_progress_data.h"

#include <algorithm>

#include "game/shared/critterhunt/saved_json.h"

namespace Tindra {

using namespace SavedJson;

// With ids 0, 2 and 7 found and 5 items, the result is 2. The stray id is skipped but stays in the
// set.
int LevelProgressData::CountFoundAmong(int itemsCount) const {
    return static_cast<int>(
        std::ranges::count_if(FoundPetIds, [=](int id) { return id >= 0 && id < itemsCount; }));
}

void HogLevelData::NextLevel() {
    ++CurrentLevelIndex;
    ProgressData.Reset();
}

void HogLevelData::ResetLevelProgressIfHealthIsZero(int health) {
    // Infinite health is -1, which any number of misses would reach, so it has to be ruled out
    // first. With a health of 3, the third miss clears the level.
    if (health != cInfiniteHealth && ProgressData.MissedClicks >= health) ProgressData.Reset();
}

void HogPlayerProgressData::ResetIfTutorialNotCompleted() {
    HogLevelData.ResetIfTutorialNotCompleted();
    HogTutorialProgressData.Reset();
}

HogPlayerProgressData HogPlayerProgressData::FromJson(std::string_view text) {
    const Json record = Json::parse(text);
    const Json level = Member(record, "HogLevelData", Json());
    const Json progress = Member(level, "ProgressData", Json());
    // The default here is an empty object, because the loop below takes the flags as an object and
    // would throw on a null.
    const Json flags = Member(Member(record, "HogTutorialProgressData", Json()), "Flags", Json::object());

    HogPlayerProgressData data;
    data.HogLevelData = {
        .CurrentLevelIndex = Member(level, "CurrentLevelIndex", 0),
        .ProgressData = {.MissedClicks = Member(progress, "MissedClicks", 0),
                         .FoundPetIds = Member(progress, "FoundPetIds", std::set<int>()),
                         .HighlightedPetIds = Member(progress, "HighlightedPetIds", std::set<int>())}};
    for (const auto& [id, flag] : flags.get_ref<const Json::object_t&>()) {
        // A null flag is left out, as if it were missing; any other value that is not a boolean
        // throws.
        if (!flag.is_null()) data.HogTutorialProgressData.Flags[id] = flag.get<bool>();
    }
    return data;
}

std::string HogPlayerProgressData::ToJson() const {
    Json record;
    record["HogLevelData"]["CurrentLevelIndex"] = HogLevelData.CurrentLevelIndex;
    Json& progress = record["HogLevelData"]["ProgressData"];
    progress["MissedClicks"] = HogLevelData.ProgressData.MissedClicks;
    progress["FoundPetIds"] = HogLevelData.ProgressData.FoundPetIds;
    progress["HighlightedPetIds"] = HogLevelData.ProgressData.HighlightedPetIds;
    // Set to an object first, so that a record without flags is written with {} and not null.
    Json& flags = record["HogTutorialProgressData"]["Flags"] = Json::object();
    for (const auto& [id, flag] : HogTutorialProgressData.Flags) flags[id] = flag;
    return record.dump();
}

}  // namespace Tindra
