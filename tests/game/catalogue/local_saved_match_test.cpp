/*
 * Checks how a picture's progress is saved as a local copy and merged back into the player's
 * record. Each merge case stores a copy under the picture's key, loads it against a record and
 * compares the result as JSON text. The saving test follows one progress object through three
 * saves and reads the stored copy after each.
 */
#include "data/profiles/records/local_match_copy.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "game/catalogue/local_saved_match_provider.h"
#include "game/catalogue/wand_state.h"
#include "pdata/match_info.pb.h"
#include "protocol/message_json.h"
#include "support/frame_fixture.h"

namespace {

using namespace Orvane;
using namespace Tindra;
using LocalSavedMatch = Testing::FrameFixture;

// A picture with two of four regions painted, but for the given members.
MatchProgressPtr Record(const char* changes) {
    auto json = nlohmann::json::parse(
        R"({"MatchID": "fox", "UpdatedAt": 1, "SpentTime": 600, "AllRegionsCount": 4, "ColoredRegions": [0, 1]})");
    // update replaces whole members, so a given ColoredRegions takes the place of [0, 1] rather
    // than adding to it.
    json.update(nlohmann::json::parse(changes));
    return std::make_shared<MSPData::MatchProgress>(
        MessageFromJson<MSPData::MatchProgress>(json.dump()).value());
}

TEST_F(LocalSavedMatch, TheCopyMergesByItsRule) {
    // A copy with more regions gives its regions, and the longer time wins by itself: 900 replaces
    // 600, but 1 does not. A finished copy finishes the record and empties its regions, unless
    // UpdatedAt, the picture or the region count differs. A record with a count of 0 accepts the
    // copy's regions and keeps its 0. TriesCount is not taken over.
    const struct {
        const char* record;
        const char* copy;
        const char* merged;
    } cases[] = {
        {"{}", R"({"ColoredRegions": [3, 1, 0], "TriesCount": 9})", R"({"ColoredRegions": [3, 1, 0]})"},
        {"{}", R"({"ColoredRegions": [3, 2], "SpentTime": 900})", R"({"SpentTime": 900})"},
        {"{}", R"({"IsFinished": true, "SpentTime": 1})", R"({"IsFinished": true, "ColoredRegions": []})"},
        {"{}", R"({"IsFinished": true, "UpdatedAt": 2, "SpentTime": 900})", R"({"SpentTime": 900})"},
        {"{}", R"({"IsFinished": true, "MatchID": "owl"})", "{}"},
        {"{}", R"({"IsFinished": true, "AllRegionsCount": 5})", "{}"},
        {R"({"AllRegionsCount": 0})", R"({"ColoredRegions": [3, 1, 0]})",
         R"({"AllRegionsCount": 0, "ColoredRegions": [3, 1, 0]})"},
        {R"({"IsFinished": true})", R"({"IsFinished": true})", R"({"IsFinished": true})"},
    };
    for (const auto& [record, copy, merged] : cases) {
        AppStorage::Add("matchProgressKeyfox", MessageToJson(*Record(copy)));
        EXPECT_EQ(MessageToJson(*LocalSavedMatchProvider::LoadLocalMatchProgress(Record(record))),
                  MessageToJson(*Record(merged)))
            << copy;
    }
    // An unreadable copy leaves the record as it was.
    AppStorage::Add("matchProgressKeyfox", "{ broken");
    EXPECT_TRUE(MessagesEqual(*LocalSavedMatchProvider::LoadLocalMatchProgress(Record("{}")), *Record("{}")));
}

TEST_F(LocalSavedMatch, OnlyTheStoredCopyCountsTheVisitAndAWandHoldsItBack) {
    const auto progress = Record("{}");
    progress->set_lasttryat(TimeData::ServerUnixTimeNow() - 30);
    LocalSavedMatchProvider::SaveMatchProgressLocally(progress);
    // The 30 seconds since the last try are added to the stored 600, not to the live object, where
    // a later save would count them again.
    EXPECT_EQ(LocalMatchCopy::Read("fox")->spenttime(), 630u);
    EXPECT_EQ(progress->spenttime(), 600u);

    WandState::Current().IsWandInProgress = true;
    progress->add_coloredregions(2);
    LocalSavedMatchProvider::SaveMatchProgressLocally(progress);
    // The live object has three regions by now, but while a wand is at work the copy keeps two.
    EXPECT_EQ(LocalMatchCopy::Read("fox")->coloredregions_size(), 2);

    progress->set_isfinished(true);
    LocalSavedMatchProvider::SaveMatchProgressLocally(progress);
    // Finishing is stored even with the wand still at work. The time in the copy is then the
    // object's own 600, with no visit added.
    EXPECT_TRUE(MessagesEqual(*LocalMatchCopy::Read("fox"), *progress));
}

}  // namespace
