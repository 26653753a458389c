// The player's progress on each picture.
#pragma once

#include <optional>
#include <vector>

#include "data/profiles/rules/profile_rule.h"
#include "engine/core/ordered_map.h"

namespace Orvane {

// The records that it hands out are copies.
class MatchUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    // Adds the time since the picture was last started, at every call.
    static void CalculateSpentTime(MSPData::MatchProgress& progress);
    // Marked as finished, or with every region painted. No regions at all means never opened.
    static bool IsPaintedInFull(const MSPData::MatchProgress& progress);

    // Empties the region lists of the pictures finished long ago, which keeps the wallet small.
    void OnTick();

    MatchProgressPtr PushCurrentMatchStart(const MSDiru::StartMatchResponse& response, int difficulty,
                                           std::int64_t updatedAt);
    void PushCurrentMatchComplete(MSPData::MatchProgress& progress);
    void SetMatchReward(const std::string& matchID, const MSConfigGame::Reward& reward);

    MatchProgressPtr GetMatchProgress(const std::string& matchID) const;
    std::uint32_t CalcColoredSegments() const;
    std::uint32_t GetUniqueStartedMatchesCount() const;
    std::string GetLastPlayedMatchID() const;

    bool IsFeedbackSent(const std::string& matchID);
    void SetFeedbackSent(const std::string& matchID, int variant);

    // These go through the cache of started pictures. Building it folds the local copies into the wallet.
    bool IsMatchStarted(const std::string& matchID, std::int64_t updatedAt);
    bool IsMatchFinished(const std::string& matchID, std::int64_t updatedAt);
    std::int64_t GetMatchLastPlayedTime(const std::string& matchID);
    std::vector<MatchProgressPtr> GetInProgressMatches() { return GetCurrentMatches(false); }
    std::vector<MatchProgressPtr> GetFinishedMatches() { return GetCurrentMatches(true); }
    void ResetMatchStartedCache() { _isMatchStartedDict.reset(); }

private:
    // Picture id to its position in the wallet's list.
    using StartedMatches = Engine::OrderedMap<std::string, int>;

    const StartedMatches& CheckMatchStartedDict();
    const MSPData::MatchProgress* TryGettingMatchProgress(const std::string& matchID);
    MSPData::MatchProgress* GetMatchProgressForModify(const std::string& matchID);
    std::vector<MatchProgressPtr> GetCurrentMatches(bool isFinished);

    std::optional<StartedMatches> _isMatchStartedDict;
};

}  // namespace Orvane
