/*
 * Checks how a player's progress in a match is counted, replaced, merged and trimmed. Start hands
 * out a working record, the test changes it, and PushCurrentMatch puts it into the profile. The
 * updatedAt number is the version of the picture, and a record counts as started only for the
 * version it was made with. Progress can also come from a local copy in app storage or from the
 * server's wallet, and the later tests check which of them prevails.
 */
#include "data/profiles/records/local_match_copy.h"
#include "diru/diru.pb.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "profiles_fixture.h"

namespace {

using namespace Orvane;
using namespace Testing;
using MSPData::MatchProgress;

class MatchRules : public ProfilesFixture {
protected:
    // Fills in nothing but the id, so difficulty and version come from the arguments alone.
    MatchProgressPtr Start(const std::string& id, std::int64_t updatedAt, int difficulty = 0) {
        MSDiru::StartMatchResponse start;
        start.set_matchid(id);
        return profiles.GetCurrentMatchInfo(start, difficulty, updatedAt);
    }
};

TEST_F(MatchRules, AVisitIsCountedAndANewVersionStartsAfresh) {
    const auto first = Start("fox", 7, 1);
    // Starting alone leaves no trace: the match counts as started once its record is pushed.
    EXPECT_FALSE(profiles.IsMatchStarted("fox", 7));
    first->add_coloredregions(4);
    platform.clock.Advance(300s);
    profiles.PushCurrentMatch(*first);
    profiles.SetMatchReward("fox", Parse<MSConfigGame::Reward>(R"({"RewardGroupTypeID": 1})"));
    EXPECT_TRUE(profiles.IsMatchStarted("fox", 7));
    EXPECT_FALSE(profiles.IsMatchStarted("fox", 8));

    // The same version continues the record. It becomes the second try, the 300 seconds are kept,
    // and the difficulty stays 1 although 2 is asked for.
    const auto second = Start("fox", 7, 2);
    EXPECT_EQ(second->triescount(), 2u);
    EXPECT_EQ(second->spenttime(), 300u);
    EXPECT_EQ(second->difficultylevel(), 1);
    EXPECT_EQ(second->lasttryat() - second->firsttryat(), 300);

    // A newer version resets tries, time and regions and takes the new difficulty. The reward
    // survives, and the match is still counted once.
    const auto renewed = Start("fox", 8, 2);
    EXPECT_EQ(renewed->triescount(), 1u);
    EXPECT_EQ(renewed->spenttime(), 0u);
    EXPECT_EQ(renewed->difficultylevel(), 2);
    EXPECT_EQ(renewed->coloredregions_size(), 0);
    EXPECT_FALSE(renewed->reward().empty());
    EXPECT_EQ(profiles.GetUniqueStartedMatchesCount(), 1u);
    EXPECT_EQ(profiles.GetLastPlayedMatchID(), "fox");
}

TEST_F(MatchRules, ALocalCopyCountsOnlyWhenItIsFurtherOn) {
    // The profile holds 2 of 4 regions. A copy wins with more regions or a finished mark, but only
    // for the same match, version and total. Three regions therefore win, while three of 9 do not.
    // All four regions make the match finished, and a finished record keeps no list, hence the 0.
    const struct {
        const char* copy;
        int regions;
        bool isFinished;
    } cases[] = {
        {R"({"MatchID": "fox", "ColoredRegions": [5], "AllRegionsCount": 4})", 2, false},
        {R"({"MatchID": "fox", "ColoredRegions": [3, 2, 1], "AllRegionsCount": 4})", 3, false},
        {R"({"MatchID": "fox", "ColoredRegions": [3, 2, 1, 0], "AllRegionsCount": 4})", 0, true},
        {R"({"MatchID": "fox", "IsFinished": true, "AllRegionsCount": 4})", 0, true},
        {R"({"MatchID": "fox", "ColoredRegions": [8, 7, 6], "AllRegionsCount": 9})", 2, false},
        {R"({"MatchID": "fox"})", 2, false},
        {R"({"MatchID": "fox", "IsFinished": true, "AllRegionsCount": 4, "UpdatedAt": 9})", 2, false},
        {R"({"MatchID": "owl", "IsFinished": true, "AllRegionsCount": 4})", 2, false},
        {"{ nonsense", 2, false},
    };
    for (const auto& [copy, regions, isFinished] : cases) {
        SCOPED_TRACE(copy);
        // Repeated in each round, because a copy that won has changed the record.
        PaintPicture("fox", 2, 4);
        AppStorage::Add("matchProgressKeyfox", copy);
        EXPECT_EQ(profiles.IsMatchFinished("fox", 0), isFinished);
        EXPECT_EQ(profiles.GetMatchProgress("fox")->coloredregions_size(), regions);
        EXPECT_EQ(profiles.GetMatchProgress("fox")->allregionscount(), 4u);
    }
}

TEST_F(MatchRules, PaintingSurvivesAKillInsideTheScene) {
    PaintPicture("fox", 2, 4);  // an earlier version, whose count stays in the record
    const auto working = Start("fox", 1);
    // Saved before the painting, so the file on disk does not have the new region.
    SavePlayerData();
    working->set_allregionscount(9);
    working->add_coloredregions(4);
    // Nothing is pushed or saved after this, so whatever the relaunched game knows of the new
    // region comes from this copy.
    LocalMatchCopy::Write(*working);

    ProfilesManager& relaunched = LoadPlayerData();
    EXPECT_TRUE(relaunched.IsMatchStarted("fox", 1));
    EXPECT_TRUE(MessagesEqual(*relaunched.GetMatchProgress("fox"), *working));
}

TEST_F(MatchRules, TheListsHoldOnlyCurrentPictures) {
    for (const char* id : {"begun", "changed", "gone"}) PaintPicture(id, 1, 4);
    PaintPicture("done", 4, 4);
    PaintPicture("opened", 0, 4);
    // "gone" is missing from the table and "changed" has a newer version there, so neither is
    // listed. "opened" is listed nowhere because it has no painted region.
    OverrideTable("matches", R"({"MatchTypes": [{"MatchTypeID": "begun"}, {"MatchTypeID": "done"},
        {"MatchTypeID": "opened"}, {"MatchTypeID": "changed", "UpdatedAt": 1}]})");

    // Matches a list with exactly one record, the one with this id.
    const auto only = [](const char* id) {
        return testing::ElementsAre(testing::Pointee(testing::Property(&MatchProgress::matchid, id)));
    };
    EXPECT_THAT(profiles.GetInProgressMatches(), only("begun"));
    EXPECT_THAT(profiles.GetFinishedMatches(), only("done"));
}

TEST_F(MatchRules, OldRegionListsGoButTheSegmentCountNeverFalls) {
    const auto done = PaintPicture("done", 5, 5);
    PaintPicture("begun", 2, 5);
    // One second short of seven days, which are 604800 seconds; the finished picture still has its
    // list.
    platform.clock.Advance(604799s);
    profiles.OnTick();
    EXPECT_EQ(profiles.GetMatchProgress("done")->coloredregions_size(), 5);

    platform.clock.Advance(1s);
    profiles.OnTick();
    // At seven days the list of the finished picture is cleared. The unfinished one keeps its
    // regions, which are needed to go on painting.
    EXPECT_EQ(profiles.GetMatchProgress("done")->coloredregions_size(), 0);
    EXPECT_EQ(profiles.GetMatchProgress("begun")->coloredregions_size(), 2);
    // 5 + 2 segments, although the five are no longer listed.
    EXPECT_EQ(container->MatchUtils.CalcColoredSegments(), 7u);

    // Even a reset, after which the match is no longer started, does not lower the count.
    profiles.ResetProgress(*done);
    EXPECT_FALSE(profiles.IsMatchStarted("done", 0));
    EXPECT_EQ(profiles.GetColoredSegmentsCount(), 7u);
}

TEST_F(MatchRules, AnOddWalletFromTheServerLosesNothing) {
    const auto working = Start("fox", 0);
    // The wallet is replaced while a match is being played and does not know that match. It also
    // names "owl" twice, and the first entry is the one that counts.
    profiles.ApplyServerWalletPdata(
        Share<MSPData::PDataWallet>(R"({"Version": {"DataVer": 5}, "MatchInfo": {"Progress": [
        {"MatchID": "owl", "IsFinished": true, "LastTryAt": 1}, {"MatchID": "owl", "IsFinished": true, "LastTryAt": 2}]}})"));
    EXPECT_EQ(profiles.GetMatchLastPlayedTime("owl"), 1);

    // The new wallet has no record of "fox", so setting its reward must do no harm.
    profiles.SetMatchReward("fox", {});
    working->add_coloredregions(1);
    // The working record outlived the old wallet, and pushing it adds the match to the new one.
    profiles.PushCurrentMatch(*working);
    EXPECT_TRUE(profiles.IsMatchStarted("fox", 0));
}

}  // namespace
