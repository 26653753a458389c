/*
 * Keeps a progress record per picture in the wallet and answers questions about them. Starting a
 * picture finds, resets or adds its record and hands out a copy; PushCurrentMatchComplete writes a
 * progress back over the record. Questions about started pictures use a cache from id to list
 * position, built on demand, which also merges local copies of unfinished pictures. The cache has
 * to be dropped when records are added or restarted, or when the wallet is replaced.
 */
#include "data/profiles/rules/match_utils.h"

#include "config_game/config_matches_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/records/local_match_copy.h"
#include "data/profiles/rules/profiles_container.h"
#include "diru/diru.pb.h"
#include "engine/log/logger.h"
#include "frame/time/time_data.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

using MSPData::MatchProgress;

const Engine::Logger cLog{"MatchUtilsImpl"};

constexpr unsigned cFeedbackVariants = 32;

const auto& Records(const ProfilesContainer& container) {
    return container.Wallet().matchinfo().progress();
}

auto& MutableRecords(ProfilesContainer& container) {
    return *container.MutableWallet().mutable_matchinfo()->mutable_progress();
}

// The record stays as it is when there is no copy or the copy fails a check.
void MergeLocalCopy(MatchProgress& record) {
    const auto copy = LocalMatchCopy::Read(record.matchid());
    if (!copy || !LocalMatchCopy::BelongsTo(*copy, record)) return;
    // A record with nothing painted may still carry the count of the picture's previous version.
    if (!record.coloredregions().empty() && !LocalMatchCopy::RegionsFit(*copy, record)) return;
    LocalMatchCopy::TakePainting(record, *copy, MatchUtilsImpl::IsPaintedInFull(*copy));
    // A zero would wipe out a known count, without which IsPaintedInFull cannot recognise a
    // picture by its regions.
    if (copy->allregionscount() != 0) record.set_allregionscount(copy->allregionscount());
}

// The id, the reward and the feedback marks survive. The tries go to zero because the caller adds
// the current one.
void StartAfresh(MatchProgress& record, int difficulty, std::int64_t updatedAt) {
    record.set_updatedat(updatedAt);
    record.set_difficultylevel(difficulty);
    record.set_firsttryat(TimeData::ServerUnixTimeNow());
    record.set_triescount(0);
    record.set_isfinished(false);
    record.clear_coloredregions();
    record.set_spenttime(0);
}

}  // namespace

void MatchUtilsImpl::CalculateSpentTime(MatchProgress& progress) {
    const std::int64_t now = TimeData::ServerUnixTimeNow();
    // The clamp keeps a start time ahead of the clock from giving a negative visit, which
    // AddCounts would take for a huge amount. At 1000, a start at 940 adds 60 seconds and a start
    // at 1300 adds none.
    const std::int64_t visit = now - std::clamp<std::int64_t>(progress.lasttryat(), 0, now);
    progress.set_spenttime(AddCounts(progress.spenttime(), visit));
}

bool MatchUtilsImpl::IsPaintedInFull(const MatchProgress& progress) {
    return progress.isfinished() ||
           (progress.allregionscount() != 0 &&
            std::cmp_equal(progress.coloredregions_size(), progress.allregionscount()));
}

void MatchUtilsImpl::OnTick() {
    const std::int64_t now = TimeData::ServerUnixTimeNow();
    constexpr std::int64_t cPeriod = ProfilesContainer::StoreFullProgressPeriod;
    for (MatchProgress& record : MutableRecords(_container)) {
        // The window is open on both sides, so a time far in the future does not keep the regions
        // for good. With a period of 604800 and a clock at 1000000, times between 395200 and
        // 1604800 count as recent.
        const bool isRecent = now - cPeriod < record.lasttryat() && record.lasttryat() < now + cPeriod;
        // The finished mark and the region count stay, so the picture still counts as finished and
        // CalcColoredSegments loses nothing.
        if (record.isfinished() && !isRecent) record.clear_coloredregions();
    }
}

MatchProgressPtr MatchUtilsImpl::PushCurrentMatchStart(const MSDiru::StartMatchResponse& response,
                                                       int difficulty, std::int64_t updatedAt) {
    // A cache built earlier may lack this picture or still list it with painting that is about to
    // be cleared.
    ResetMatchStartedCache();
    _container.MutableWallet().mutable_matchinfo()->set_lastmatchid(response.matchid());
    MatchProgress* record = GetMatchProgressForModify(response.matchid());
    if (!record) {
        record = MutableRecords(_container).Add();
        record->set_matchid(response.matchid());
        // A different `updatedAt` means another version of the picture, whose old painting no
        // longer applies. With the same one the player resumes, keeping regions and spent time.
        StartAfresh(*record, difficulty, updatedAt);
    } else if (record->updatedat() != updatedAt) {
        StartAfresh(*record, difficulty, updatedAt);
    }
    // Comes after the reset, so a fresh start counts as try 1, while resuming after 3 tries gives
    // 4.
    record->set_triescount(AddCounts(record->triescount(), 1));
    // CalculateSpentTime measures the visit from this moment.
    record->set_lasttryat(TimeData::ServerUnixTimeNow());
    return std::make_shared<MatchProgress>(*record);
}

void MatchUtilsImpl::PushCurrentMatchComplete(MatchProgress& progress) {
    ResetMatchStartedCache();
    // Done before the copy below, so that the caller's progress and the wallet's record both get
    // the time. A progress already marked as finished gets no more.
    if (!progress.isfinished()) CalculateSpentTime(progress);
    // The record is missing when the server replaced the wallet while the picture was open.
    MatchProgress* record = GetMatchProgressForModify(progress.matchid());
    *(record ? record : MutableRecords(_container).Add()) = progress;
}

void MatchUtilsImpl::SetMatchReward(const std::string& matchID, const MSConfigGame::Reward& reward) {
    if (MatchProgress* record = GetMatchProgressForModify(matchID)) {
        record->set_reward(MessageToBytes(reward));
    } else {
        cLog.Warn("match {0} has no progress to keep its reward in", matchID);
    }
}

// Reads the wallet's list directly, so painting that exists only in a local copy is not seen until
// the cache has been built.
MatchProgressPtr MatchUtilsImpl::GetMatchProgress(const std::string& matchID) const {
    const MatchProgress* record = FindEntry(Records(_container), &MatchProgress::matchid, matchID);
    return record ? std::make_shared<MatchProgress>(*record) : nullptr;
}

std::uint32_t MatchUtilsImpl::CalcColoredSegments() const {
    std::uint32_t total = 0;
    // A finished picture counts with all its regions, since OnTick may have emptied its list: 120
    // regions finished and 30 painted elsewhere make 150.
    for (const MatchProgress& record : Records(_container)) {
        total =
            AddCounts(total, record.isfinished() ? record.allregionscount() : record.coloredregions_size());
    }
    return total;
}

std::uint32_t MatchUtilsImpl::GetUniqueStartedMatchesCount() const {
    return Records(_container).size();
}

std::string MatchUtilsImpl::GetLastPlayedMatchID() const {
    return _container.Wallet().matchinfo().lastmatchid();
}

bool MatchUtilsImpl::IsFeedbackSent(const std::string& matchID) {
    const MatchProgress* record = GetMatchProgressForModify(matchID);
    return record && record->feedbacksent() != 0;
}

void MatchUtilsImpl::SetFeedbackSent(const std::string& matchID, int variant) {
    MatchProgress* record = GetMatchProgressForModify(matchID);
    if (!record) return;
    // The remainder keeps the shift within the 32 bits, so variants 1 and 33 share a bit, and -1
    // lands on bit 31.
    const unsigned bit = 1u << (static_cast<unsigned>(variant) % cFeedbackVariants);
    // Earlier variants stay marked, and IsFeedbackSent asks only whether there is any.
    record->set_feedbacksent(record->feedbacksent() | static_cast<std::int32_t>(bit));
    ResetMatchStartedCache();
}

// Progress on another version of the picture does not count as started.
bool MatchUtilsImpl::IsMatchStarted(const std::string& matchID, std::int64_t updatedAt) {
    const MatchProgress* record = TryGettingMatchProgress(matchID);
    return record && record->updatedat() == updatedAt;
}

bool MatchUtilsImpl::IsMatchFinished(const std::string& matchID, std::int64_t updatedAt) {
    const MatchProgress* record = TryGettingMatchProgress(matchID);
    return record && record->updatedat() == updatedAt && record->isfinished();
}

// Unlike the two above, this ignores the version. Zero means that the picture is not among the
// started ones.
std::int64_t MatchUtilsImpl::GetMatchLastPlayedTime(const std::string& matchID) {
    const MatchProgress* record = TryGettingMatchProgress(matchID);
    return record ? record->lasttryat() : 0;
}

const MatchUtilsImpl::StartedMatches& MatchUtilsImpl::CheckMatchStartedDict() {
    if (_isMatchStartedDict) return *_isMatchStartedDict;
    StartedMatches started;
    for (int i = 0; i < Records(_container).size(); ++i) {
        MatchProgress& record = MutableRecords(_container)[i];
        const bool hasCopy = !record.isfinished() && LocalMatchCopy::Exists(record.matchid());
        if (hasCopy) MergeLocalCopy(record);
        // A record that was only opened, with nothing painted and no local copy, is not a started
        // picture.
        if (!hasCopy && !record.isfinished() && record.coloredregions().empty()) continue;
        // Keeping the first agrees with FindEntry, so reading through the cache and modifying
        // reach the same record.
        if (!started.try_emplace(record.matchid(), i).second) {
            cLog.Warn("the wallet lists match {0} twice, keeping the first", record.matchid());
        }
    }
    return _isMatchStartedDict.emplace(std::move(started));
}

// The pointer leads into the wallet, so it must not be kept across a change of the list or of the
// wallet.
const MatchProgress* MatchUtilsImpl::TryGettingMatchProgress(const std::string& matchID) {
    const StartedMatches& started = CheckMatchStartedDict();
    const auto found = started.find(matchID);
    return found == started.end() ? nullptr : &Records(_container)[found->second];
}

MatchProgress* MatchUtilsImpl::GetMatchProgressForModify(const std::string& matchID) {
    return FindEntry(MutableRecords(_container), &MatchProgress::matchid, matchID);
}

std::vector<MatchProgressPtr> MatchUtilsImpl::GetCurrentMatches(bool isFinished) {
    const auto configs = GameConfigsAccessor::Instance();
    std::vector<MatchProgressPtr> matches;
    for (const auto& [id, position] : CheckMatchStartedDict()) {
        const MatchProgress& record = Records(_container)[position];
        if (record.isfinished() != isFinished) continue;
        // Pictures gone from the configs, or updated since they were played, are left out.
        const auto matchType = configs->FindMatchType(id);
        if (matchType && matchType->updatedat() == record.updatedat())
            matches.push_back(std::make_shared<MatchProgress>(record));
    }
    return matches;
}

}  // namespace Orvane
