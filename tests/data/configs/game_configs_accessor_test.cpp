/*
 * Overrides or refreshes single tables and checks the views the game accessor builds from them:
 * constants, packs, matches, shop lots and recommendations. Player labels choose between variants
 * and hide entries, and changing them changes the filtered views without a reload. Views of
 * constants and matches that have already been read outlive a refresh, so the order of reads and
 * refreshes matters in these tests.
 */
#include "data/configs/game_configs_accessor.h"

#include "config_game/config_constants.pb.h"
#include "config_game/config_hog.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_shop.pb.h"
#include "engine/core/json.h"
#include "frame/app/app_data.h"
#include "frame/time/time_data.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"

namespace Orvane {
namespace {

using namespace Testing;
using nlohmann::json;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct GameConfigsAccessorTest : FrameFixture {
    // With all tables empty at the start, each test fills just the ones it reads.
    GameConfigsAccessorTest() { LoadEmptyTables(); }

    static GameConfigsAccessor& Configs() { return *GameConfigsAccessor::Instance(); }

    // Collects keys in iteration order, so ElementsAre can check the order of a view as well as
    // its content.
    static auto KeysOf(const auto& map) {
        std::vector<typename std::decay_t<decltype(map)>::key_type> keys;
        for (const auto& [key, value] : map) keys.push_back(key);
        return keys;
    }
};

TEST_F(GameConfigsAccessorTest, TheFirstMatchingVariantWinsElseTheLastDefault) {
    // Variants are tried in order, and a default takes part only when nothing matches: d1 stands
    // first, yet s wins for label A. Label a differs from A, so the last default, d2, is used. All
    // of a variant's Segments must be present, so A and C fail for a player with A and B, and one
    // excluded label rules a variant out. A variant without conditions matches everyone. A default
    // is used even if its own Segments are not met.
    const struct {
        std::vector<std::string> labels;
        const char* variants;
        const char* chosen;
    } cases[] = {
        {{"A"},
         R"({"Value":"d1","IsDefault":true}, {"Value":"s","Segments":["A"]}, {"Value":"d2","IsDefault":true})",
         "s"},
        {{"a"},
         R"({"Value":"d1","IsDefault":true}, {"Value":"s","Segments":["A"]}, {"Value":"d2","IsDefault":true})",
         "d2"},
        {{"A"}, R"({"Value":"all"}, {"Value":"s","Segments":["A"]})", "all"},
        {{"A", "B"}, R"({"Value":"ac","Segments":["A","C"]}, {"Value":"ab","Segments":["A","B"]})", "ab"},
        {{"A", "B"}, R"({"Value":"s","Segments":["A"],"NotContainSegments":["B"]})", "none"},
        {{}, R"({"Value":"s","Segments":["A"]}, {"Value":"not","NotContainSegments":["A"]})", "not"},
        {{}, R"({"Value":"d","IsDefault":true,"Segments":["A"]})", "d"},
    };
    for (const auto& [labels, variants, chosen] : cases) {
        CurrentAppData().SetLabels(labels);
        OverrideTable("constants", fmt::format(R"({{"Constants":[{{"Name":"x","Sets":[{}]}}]}})", variants));
        EXPECT_EQ(GameConfigsAccessor::GetStringConstant("x", "none"), chosen) << variants;
    }
}

TEST_F(GameConfigsAccessorTest, ViewsKeepTableOrderAndFollowTheLabels) {
    // The second z has no variants and neither hides nor repeats the first. The pack vip shows
    // only with label A, in its place between the two others.
    OverrideTable("packs", R"({"PackTypes":[
        {"Name":"z","PackTypeSet":[{"IsDefault":true}]}, {"Name":"vip","PackTypeSet":[{"Segments":["A"]}]},
        {"Name":"a","PackTypeSet":[{"IsDefault":true}]}, {"Name":"z"}]})");
    EXPECT_THAT(KeysOf(Configs().ConfigPacks()), ElementsAre("z", "a"));
    CurrentAppData().SetLabels({"A"});
    EXPECT_THAT(KeysOf(Configs().ConfigPacks()), ElementsAre("z", "vip", "a"));

    OverrideTable("local_push_notifications", R"({"Notifications":[{"Name":"set","LocalPushNotificationSet":[
        {"Name":"own","IsDefault":true}, {"Name":"other","Segments":["A"]}]}]})");
    // Label A is still set here. The keys are the default variant's own name and the name of the
    // set; other is not a key.
    EXPECT_THAT(KeysOf(Configs().ConfigLocalPushNotifications()), ElementsAre("own", "set"));
}

TEST_F(GameConfigsAccessorTest, AMalformedIntegerIsZeroAndAMissingOneTheDefault) {
    // Surrounding spaces and a single sign are accepted. Anything left over after the digits
    // spoils the whole number, and 2147483648, one above the largest int, becomes 0 instead of
    // being clamped. The fallback 9 is only for a constant that does not exist, and only that is
    // logged.
    const std::pair<const char*, int> cases[] = {{" 42 ", 42}, {"-7", -7}, {"+5", 5}, {"+-5", 0},
                                                 {"12abc", 0}, {"3.5", 0}, {"", 0},   {"2147483648", 0}};
    for (const auto& [text, value] : cases) {
        OverrideConstant("n", text);
        EXPECT_EQ(GameConfigsAccessor::GetIntConstant("n", 9), value) << text;
    }
    EXPECT_EQ(GameConfigsAccessor::GetIntConstant("missing", 9), 9);
    EXPECT_THAT(log.Problems(), ElementsAre("failed to get int constant missing"));
}

TEST_F(GameConfigsAccessorTest, AJsonConstantFallsBackToADefaultObject) {
    using Numbers = std::map<std::string, int>;
    OverrideConstant("good", R"({"a":1})");
    // One value of the wrong type discards the whole object, so the readable a is lost too.
    OverrideConstant("bad", R"({"a":1,"b":"two"})");
    EXPECT_EQ(GameConfigsAccessor::GetConfigFromJson<Numbers>("good"), (Numbers{{"a", 1}}));
    EXPECT_EQ(GameConfigsAccessor::GetConfigFromJson<Numbers>("bad"), Numbers{});
    EXPECT_EQ(GameConfigsAccessor::GetConfigFromJson<Numbers>("missing"), Numbers{});
}

TEST_F(GameConfigsAccessorTest, TheHiddenPetTabOpensOnlyFromTheSecondLaunchWithTheModeOn) {
    OverrideConstant("hog_open_feature_tab", "1");
    // Only the value 1 turns the mode on; 2 counts as off although it is not zero.
    OverrideConstant("is_hog_enabled", "2");
    CurrentAppData().SetSessionsCount(2);
    EXPECT_FALSE(Configs().IsNeedToOpenHogTabOnStartup());
    EXPECT_FALSE(Configs().IsHogTutorialEnabled());
    OverrideConstant("is_hog_enabled", "1");
    EXPECT_TRUE(Configs().IsNeedToOpenHogTabOnStartup());
    EXPECT_TRUE(Configs().IsHogTutorialEnabled());
    CurrentAppData().SetSessionsCount(1);
    EXPECT_FALSE(Configs().IsNeedToOpenHogTabOnStartup());
}

TEST_F(GameConfigsAccessorTest, WhatWasReadBeforeARefreshStaysValidAndUnchanged) {
    OverrideConstant("n", "1");
    RefreshTable("matches", R"({"MatchTypes":[{"MatchTypeID":"old"}]})");
    RefreshTable("hog", R"({"DailyMatchPools":[{"PoolName":"p","Matches":[{"MatchTypeID":"old"}]}]})");
    // These reads must come before the refresh, because they build the views that are then
    // expected to stay. Without them the later checks would see the new tables.
    EXPECT_EQ(GameConfigsAccessor::GetIntConstant("n", 0), 1);
    const auto picture = Configs().FindMatchType("old");
    Configs().HogDailyMatchPools();

    RefreshTable("constants", "{}");
    RefreshTable("matches", R"({"MatchTypes":[{"MatchTypeID":"new"}]})");
    RefreshTable("hog", "{}");
    EXPECT_EQ(GameConfigsAccessor::GetIntConstant("n", 0), 1);
    EXPECT_EQ(Configs().HogDailyMatchPools().at("p").at(0)->matchtypeid(), "old");
    EXPECT_THAT(KeysOf(Configs().MatchTypes()), ElementsAre("old"));

    // Clearing drops the cached view, so the next read builds it from the new table. The picture
    // fetched earlier is held by its own pointer and remains usable.
    Configs().ClearMatchTypes();
    EXPECT_THAT(KeysOf(Configs().MatchTypes()), ElementsAre("new"));
    EXPECT_EQ(picture->matchtypeid(), "old");
}

TEST_F(GameConfigsAccessorTest, RepeatedKeysAreLoggedAndNeverFatal) {
    OverrideTable("matches", R"({"MatchTypes":[{"MatchTypeID":"a","TokenTypeID":"t","ContentID":1},
        {"MatchTypeID":"b","TokenTypeID":"t","ContentID":2}, {"MatchTypeID":"a","TokenTypeID":"u","ContentID":3}]})");
    // Which entry wins depends on the map: for token t the later match b replaces a, while for the
    // repeated id a the first entry, with content 1, is kept.
    EXPECT_EQ(Configs().TokenTypeToMatchTypes().at("t"), "b");
    EXPECT_EQ(Configs().ContentIdToMatchType().at("2"), "b");
    EXPECT_EQ(Configs().MatchTypes().at("a")->contentid(), 1u);
    EXPECT_THAT(log.Problems(), ElementsAre("for token t match already exist a, new match b",
                                            testing::HasSubstr("listed twice")));
}

TEST_F(GameConfigsAccessorTest, ShopListingsAreMergedByIdAndFilteredByLabel) {
    OverrideTable(
        "shop",
        R"({"InternalLotTypes":[{"LotTypeID":"both","ShowWeight":1}, {"LotTypeID":"vip","Segments":["A"]}],
        "ExternalLotTypes":[{"LotTypeID":"both","ShowWeight":2}]})");
    // The refreshed shop is merged into the earlier one, so both and vip survive although this
    // table does not list them. For both, the external listing had already replaced the internal
    // weight of 1 with 2.
    RefreshTable("shop", R"({"InternalLotTypes":[{"LotTypeID":"plain","NotContainSegments":["A"]}]})");
    EXPECT_THAT(KeysOf(Configs().TradeLots()), ElementsAre("both", "plain"));
    EXPECT_EQ(Configs().TradeLots().at("both")->showweight(), 2u);
    CurrentAppData().SetLabels({"A"});
    EXPECT_THAT(KeysOf(Configs().TradeLots()), ElementsAre("both", "vip"));
}

TEST_F(GameConfigsAccessorTest, RecommendsTheBestFiveOfTheFirstThirtyOneReleasedAndUntouched) {
    json pictures = json::array();
    const auto add = [&](const std::string& id, std::vector<std::string> tags, std::int64_t startedAt = 0) {
        pictures.push_back({{"MatchTypeID", id}, {"Tags", tags}, {"StartedAt", startedAt}});
    };
    add("reference", {"x", "y"});
    add("future", {"x", "y"}, TimeData::ServerUnixTimeNow() + 1);
    add("unrelated", {"z"});
    // Thirty weak pictures and strong make 31 candidates, so too late falls outside although it
    // matches just as well; reference, future and unrelated use up no place. The repeated tag x
    // must count once, or each weak picture would score 2 like strong and could push it out of the
    // five.
    for (int i = 0; i < 30; ++i) add(fmt::format("weak{}", i), {"x", "x"});
    add("strong", {"x", "y"}, TimeData::ServerUnixTimeNow());
    add("too late", {"x", "y"});
    OverrideTable("matches", json{{"MatchTypes", pictures}}.dump());

    const auto recommend = [&](const std::string& id, int count) {
        std::vector<std::string> ids;
        const auto isTouched = [](const std::string& each, std::int64_t) { return each == "reference"; };
        for (const auto& match : Configs().GetRecommendedMatches(id, isTouched, count))
            ids.push_back(match->matchtypeid());
        return ids;
    };
    // Nine are asked for, but five is the most that is returned. Their order is left open.
    EXPECT_THAT(recommend("reference", 9),
                UnorderedElementsAre("strong", "weak0", "weak1", "weak2", "weak3"));
    EXPECT_EQ(recommend("reference", 3).size(), 3u);
    EXPECT_TRUE(recommend("reference", -1).empty());
    EXPECT_TRUE(recommend("unknown", 3).empty());
}

}  // namespace
}  // namespace Orvane
