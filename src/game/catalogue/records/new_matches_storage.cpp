/*
 * Keeps the times of first sighting as one JSON object in the app's storage, where the mere
 * presence of the member tells a returning player from a first load.
 */
#include "game/catalogue/records/new_matches_storage.h"

#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "frame/storage/app_storage.h"

namespace Tindra {
namespace {

using namespace Orvane;

const Engine::Logger cLog{"NewMatchesStorage"};

constexpr const char* cMember = "NewMatches";

}  // namespace

NewMatchesStorage NewMatchesStorage::Load() {
    try {
        const auto stored = nlohmann::json::parse(AppStorage::Get(PlayerPrefsKeys::KeyNewMatches, "{}"));
        // The check comes first because indexing a constant JSON value by a missing key is
        // undefined. An empty map still counts as stored.
        if (stored.contains(cMember)) return {.NewMatches = stored[cMember].get<decltype(NewMatches)>()};
    } catch (const nlohmann::json::exception& error) {
        cLog.Warn("the stored new matches are unreadable: {0}", error.what());
    }
    return {.IsFirstLoad = true};
}

// IsFirstLoad is not written, since the stored member itself answers that next time.
void NewMatchesStorage::Save() const {
    nlohmann::json stored;
    stored[cMember] = NewMatches;
    AppStorage::Add(PlayerPrefsKeys::KeyNewMatches, stored.dump());
}

}  // namespace Tindra
