/*
 * Keeps one JSON text per picture in the key-value store, and settles how much of such a copy a
 * record takes over. Callers should test a copy with BelongsTo and RegionsFit before merging it,
 * since TakePainting itself tests neither.
 */
#include "data/profiles/records/local_match_copy.h"

#include "engine/log/logger.h"
#include "frame/storage/app_storage.h"
#include "pdata/match_info.pb.h"
#include "protocol/message_json.h"

namespace Orvane::LocalMatchCopy {
namespace {

const Engine::Logger cLog{"LocalMatchCopy"};

std::string KeyOf(const std::string& matchID) {
    return PlayerPrefsKeys::MatchProgressData + matchID;
}

}  // namespace

// Tests the key alone, so it can be true while Read gives none for an empty or unreadable text.
bool Exists(const std::string& matchID) {
    return AppStorage::HasKey(KeyOf(matchID));
}

std::optional<MSPData::MatchProgress> Read(const std::string& matchID) {
    const std::string text = AppStorage::Get(KeyOf(matchID), "");
    if (text.empty()) return std::nullopt;
    auto copy = MessageFromJson<MSPData::MatchProgress>(text);
    if (!copy) cLog.Warn("the local progress of match {0} is unreadable", matchID);
    return copy;
}

void Write(const MSPData::MatchProgress& progress, Engine::Durability durability) {
    const std::string key = KeyOf(progress.matchid());
    const std::string text = MessageToJson(progress);
    durability == Engine::Durability::Synced ? AppStorage::Add(key, text)
                                             : AppStorage::AddUnsynced(key, text);
}

void Remove(const std::string& matchID) {
    AppStorage::Remove(KeyOf(matchID));
}

bool BelongsTo(const MSPData::MatchProgress& copy, const MSPData::MatchProgress& record) {
    return copy.matchid() == record.matchid() && copy.updatedat() == record.updatedat();
}

bool RegionsFit(const MSPData::MatchProgress& copy, const MSPData::MatchProgress& record) {
    // The test is one-sided: a record of 0 regions fits a copy of 120, but a record of 120 does
    // not fit a copy of 0.
    return record.allregionscount() == 0 || record.allregionscount() == copy.allregionscount();
}

void TakePainting(MSPData::MatchProgress& record, const MSPData::MatchProgress& copy, bool isCopyFinished) {
    if (isCopyFinished) {
        record.set_isfinished(true);
        record.clear_coloredregions();
    } else if (copy.coloredregions_size() > record.coloredregions_size()) {
        *record.mutable_coloredregions() = copy.coloredregions();
    }
}

}  // namespace Orvane::LocalMatchCopy
