/*
 * Builds the library from stated tables and checks the order of its lists and the marks on its
 * pictures. A test states tables and texts first, then calls Launch for new providers or Reload
 * for the same ones, and reads the lists back as short texts. New marks, painting progress and the
 * featured block's place must outlast a launch, because new providers can know them only from what
 * was stored. Several tests move a clock to one second before a limit and then onto it.
 */
#include "catalogue_fixture.h"
#include "config_game/config_matches_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/scene/scenes.h"
#include "frame/storage/app_storage.h"

namespace {

using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;

class LibraryLists : public CatalogueFixture {
protected:
    Names CategoryKeys() const {
        Names keys;
        for (const auto& category : matches->Categories()) keys.push_back(category->CategoryLocKey());
        return keys;
    }

    std::string Packs() const {
        std::string text;
        for (const auto& group : matches->PackGroups()) {
            text += group->PackGroupId + "(";
            for (const auto& pack : group->Packs) text += pack->PackName;
            text += ")";
        }
        return text;
    }

    void SetFeatured(const std::string& pool, const Names& ids, int count, int rotation) {
        // Replaces the whole featured table. Rotation 0 changes the block at local midnight and 1
        // changes it by session; 2 is used below as an unsupported type.
        Json table;
        table["FeaturedMatchesTypes"].push_back(
            Set("featured_set_default", "FeaturedMatchesTypeSet",
                {{"MatchesPoolName", pool}, {"RecommendedMatchCount", count}, {"RotationType", rotation}}));
        table["FeaturedMatchesPools"].push_back({{"PoolName", pool}, {"Matches", Entries(ids)}});
        OverrideTable("featured", table.dump());
    }

    static IProfilesManager& Player() { return *DI::Get<IProfilesManager>(); }
};

TEST_F(LibraryLists, CategoriesAndPicturesComeInTheirOrder) {
    SetCategory("late", 5, {"c", "ghost", "soon", "a"});
    SetCategory("all", 0, {"a", "b", "c"});
    SetCategory("off", 1, {"a"}, false);
    SetCategory("middle", 3, {});
    // One second ahead, so the picture is hidden at the first launch.
    pictures["soon"]["StartedAt"] = Now() + 1;
    Launch();
    EXPECT_THAT(CategoryKeys(), ElementsAre("all", "middle", "late"));
    EXPECT_EQ(Category("all"), "a b c");
    EXPECT_EQ(Category("late"), "c a");

    Player().AddMatch("a");
    // This second sets the two receipts apart, so b, the later one, leads the bonus category. It
    // also opens "soon", which then goes first as new although it is third in the list.
    platform.clock.Advance(1s);
    Player().AddMatch("b");
    Reload();
    EXPECT_THAT(CategoryKeys(), ElementsAre("all", "bonus", "middle", "late"));
    EXPECT_EQ(Category("bonus"), "b a");
    EXPECT_EQ(Category("late"), "soon* c a");
}

TEST_F(LibraryLists, ALaterPictureIsNewForItsTimeAndThenTakesItsPlace) {
    SetCategory("all", 0, {"a", "b"});
    Launch();
    SetCategory("all", 0, {"a", "added", "b"});
    AddPack("p", {}, {"a", "packed"});
    const auto pack = [&] { return Describe(matches->PackGroups().at(0)->Packs.at(0)->InternalCategory); };
    Launch();
    // A picture stays new for 172800 seconds, two days, after the launch that first saw it. One
    // second short of that it still leads its list; at the full time it takes its configured
    // place.
    platform.clock.Advance(172799s);
    Launch();
    EXPECT_EQ(Category("all"), "added* a b");
    EXPECT_EQ(pack(), "packed* a");

    platform.clock.Advance(1s);
    Launch();
    EXPECT_EQ(Category("all"), "a added b");
    EXPECT_EQ(pack(), "a packed");
}

TEST_F(LibraryLists, UnreadableMarkersCountAsAFirstLoad) {
    SetCategory("all", 0, {"a"});
    for (const char* text :
         {"{ broken", "", "[]", R"({"NewMatches": null})", R"({"NewMatches": {"a": "x"}})"}) {
        AppStorage::Add("newMatchesKey", text);
        Launch();
        EXPECT_EQ(Category("all"), "a") << text;
        // The mark is dated 172800 seconds back, just old enough that a first load shows nothing
        // as new. Writing it also replaces the unreadable text.
        EXPECT_EQ(AppStorage::Get("newMatchesKey", ""),
                  fmt::format(R"({{"NewMatches":{{"a":{0}}}}})", Now() - 172800));
    }
}

TEST_F(LibraryLists, ADailyPictureIsNewAroundItsOwnDay) {
    SetCategory("all", 0, {"d0", "d1", "d2", "d3", "d4"});
    // Counting one entry a day from the pool's start, d0 began 172801 seconds ago and d1 one
    // second ago, while d3 begins in 172799 seconds and d4 a day after it. The ghost keeps its
    // day: without it d4 would be as near as d3 is now and would be new too.
    SetDailyPool({"d0", "ghost", "d1", "d2", "d3", "d4"}, Now() - 2 * 86400 - 1);
    Launch();
    Launch();
    EXPECT_EQ(Category("all"), "d1* d2* d3* d0 d4");
}

TEST_F(LibraryLists, CampaignPicturesLeadAndAConstantPlacesTheFeatured) {
    SetCategory("all", 0, {"plain", "featured", "promoted"});
    SetFeatured("pool", {"featured"}, 1, 0);
    // The payload is {"matches_to_up":["promoted"]}.
    OverrideTable("campaign_map",
                  R"({"Campaigns": [{"Name": "any", "Sets": [{"IsEnabled": true, "IsDefault": true,
        "Payload": "eyJtYXRjaGVzX3RvX3VwIjpbInByb21vdGVkIl19"}]}]})");
    Launch();
    // The first launch has recorded the other three pictures, so "added" alone is new at the next
    // one.
    SetCategory("all", 0, {"plain", "added", "featured", "promoted"});
    Launch();
    EXPECT_EQ(Category("all"), "promoted added* featured+ plain");

    // At 1 the constant puts the featured block before the new pictures. The campaign's picture
    // leads either way.
    OverrideConstant("featured_block_before_new_matches", "1");
    Reload();
    EXPECT_EQ(Category("all"), "promoted featured+ added* plain");
}

TEST_F(LibraryLists, TheFeaturedBlockRotatesAtLocalMidnightAndKeepsItsPlace) {
    platform.clock.SetUtcOffset(10h);  // 22:00
    SetCategory("all", 0, {"a", "b", "c", "d", "e"});
    SetFeatured("pool", {"a", "b", "c", "d", "e"}, 2, 0);
    Launch();
    PaintPicture("a", 1, 4);
    PaintPicture("c", 1, 4);
    // It is 23:59 local time, so the block stays as it was, even though a has been started since.
    platform.clock.Advance(119min);
    Launch();
    EXPECT_EQ(Category("all"), "a+ b+ c d e");

    // Past midnight the block goes on after b. It passes over c, which has been started, and takes
    // d and e. A day later it wraps round, passes over a and c, and takes b and d.
    platform.clock.Advance(2min);
    Launch();
    EXPECT_EQ(Category("all"), "d+ e+ a b c");
    platform.clock.Advance(24h);
    Reload();
    EXPECT_EQ(Category("all"), "b+ d+ a c e");
}

TEST_F(LibraryLists, TheFeaturedBlockCanRotateBySession) {
    SetCategory("all", 0, {"a", "b", "c"});
    const auto launch = [&](int session) {
        CurrentAppData().SetSessionsCount(session);
        Launch();
        return Category("all");
    };
    SetFeatured("pool", {"b", "c"}, 1, 1);
    EXPECT_EQ(launch(1), "b+ a c");
    // A second launch in the same session must not move the block on.
    EXPECT_EQ(launch(1), "b+ a c");
    // A pool with another name gives its own first picture, c. The next session goes on with b,
    // and a count of 9 over three entries, one of them repeated, shows b and c once each.
    SetFeatured("other", {"c", "b"}, 1, 1);
    EXPECT_EQ(launch(2), "c+ a b");
    SetFeatured("other", {"c", "b", "c"}, 9, 1);
    EXPECT_EQ(launch(3), "b+ c+ a");
    SetFeatured("empty", {}, 9, 1);
    EXPECT_EQ(launch(4), "a b c");
    SetFeatured("pool", {"b"}, 1, 2);
    EXPECT_EQ(launch(5), "a b c");
    EXPECT_TRUE(log.Contains("Unsupported featured block rotation type"));
}

TEST_F(LibraryLists, PacksOpenAndCloseByTheServersClock) {
    const std::int64_t noon = Now();
    AddPack("a", {{"PackGroupID", "low"}, {"Order", 4}});
    AddPack("b", {{"PackGroupID", "low"}, {"Order", 2}, {"StartedAt", noon + 100}});
    AddPack("c", {{"PackGroupID", "high"}, {"Order", 3}, {"FinishedAt", noon + 100}});
    AddPack("d", {{"PackGroupID", "high"}, {"Order", 9}, {"IsEnabled", false}});
    // Both limits include their own second: at 100 b is open and c has not closed yet. At 101 c is
    // gone, but its group stays in the list, empty. The disabled d shows at none of the three
    // times.
    for (const auto& [ahead, packs] :
         {std::pair(99, "high(c)low(a)"), {100, "high(c)low(ba)"}, {101, "high()low(ba)"}}) {
        // The server's time is given in milliseconds, while the tables count in seconds.
        TimeData::UpdateServerTime((noon + ahead) * 1000);
        Launch();
        EXPECT_EQ(Packs(), packs);
    }
}

TEST_F(LibraryLists, APacksRewardWaitsForAllItsPictures) {
    // The ghost is not in the catalogue, so it must not hold the reward back for ever. What locks
    // the pack below is b, with three of its four regions painted.
    AddPack("p", {}, {"a", "b", "ghost"});
    Launch();
    const PackData& pack = *matches->PackGroups().at(0)->Packs.at(0);
    PaintPicture("a", 4, 4);
    PaintPicture("b", 3, 4);
    EXPECT_EQ(pack.GetRewardState(), PackData::RewardState::Locked);
    PaintPicture("b", 4, 4);
    EXPECT_EQ(pack.GetRewardState(), PackData::RewardState::Available);
    Player().SetRewardClaimedForPack("p", true);
    EXPECT_EQ(pack.GetRewardState(), PackData::RewardState::Claimed);
}

TEST_F(LibraryLists, MyWorksHasPackAndDailyPicturesRightAfterALaunch) {
    SetCategory("all", 0, {"a", "b"});
    AddPack("p", {}, {"packed"});
    SetDailyPool({"day"});
    Launch();
    PaintPicture("b", 4, 4);
    for (const char* id : {"a", "day", "packed"}) {
        // A second between paintings gives each its own time, since the lists put the latest
        // first.
        platform.clock.Advance(1s);
        PaintPicture(id, 1, 4);
    }
    Launch();
    const MyWorkCategories& works = matches->CachedMyWorkCategories();
    EXPECT_EQ(Describe(works.InProgress), "packed day* a");
    EXPECT_EQ(Describe(works.Finished), "b");
    EXPECT_EQ(Describe(works.Overall), "packed day* a b");
    EXPECT_FLOAT_EQ((*matches)["packed"]->GetProgress(), 0.25f);
}

TEST_F(LibraryLists, ProgressIsAttachedWhenAGameSceneLoads) {
    SetCategory("all", 0, {"a"});
    OverrideTable(
        "matches_mystery_info",
        R"({"MatchTypeMysteryInfoExtras": [{"MatchTypeID": "a", "Sets": [{"MysteryInfo": 3, "IsDefault": true}]}]})");
    Launch();
    const auto match = (*matches)["a"];
    PaintPicture("a", 4, 4);
    // The stored progress is already complete, but the picture held here has not been given it. It
    // counts as a mystery until the scene loads and attaches the progress.
    EXPECT_TRUE(match->IsMystery());

    Engine::Scenes::Current().Register("SceneMeta", [](Engine::Object&) {});
    Engine::Scenes::Current().LoadNow("SceneMeta");
    EXPECT_TRUE(match->IsFinished());
    EXPECT_FALSE(match->IsMystery());
    Reload();
    // A reload reuses the picture object, so pointers held elsewhere stay current.
    EXPECT_EQ((*matches)["a"], match);
}

TEST_F(LibraryLists, AReceivedPictureGoesFirstOnceAndMovesNoOther) {
    SetCategory("all", 0, {"a", "b", "c", "d"});
    // Called for its side effect: "gift" enters the catalogue without being put in a category.
    Entries({"gift"});
    Launch();
    const auto receive = [&](const char* category, const char* id) {
        return Describe(matches->UpdateCategory(
            category, {MatchData::CreateNew(*GameConfigsAccessor::Instance()->FindMatchType(id))}));
    };
    EXPECT_EQ(receive("all", "gift"), "gift* a b c d");
    // A picture that the category already has moves to the front instead of being listed twice.
    EXPECT_EQ(receive("all", "c"), "c* gift* a b d");
    EXPECT_EQ(receive("bonus", "gift"), "gift*");
    // This marks d as new and leaves it last, unlike the updates above, which put their picture
    // first.
    matches->AddMatchFromInternalCache("d");
    EXPECT_EQ(Category("all"), "c* gift* a b d*");
    EXPECT_THAT(CategoryKeys(), ElementsAre("all", "bonus"));
}

TEST_F(LibraryLists, BadSizesTakeTheDefaults) {
    // A size with a missing, zero, non-numeric, nan or infinite side gives the default of 1664 by
    // 2912. The preview's default depends on the picture's own aspect: 170 by 160 for the square
    // one here, and 170 by 240 for those of default size.
    const struct {
        const char* size;
        const char* previewSize;
        float aspect;
        float previewAspect;
    } cases[] = {{"300x200", "100x50", 1.5f, 2},
                 {"1000x1000", "", 1, 170.f / 160},
                 {"", "", 1664.f / 2912, 170.f / 240},
                 {"5x0", "0x5", 1664.f / 2912, 170.f / 240},
                 {"wide", "3x", 1664.f / 2912, 170.f / 240},
                 {"nanx1", "infx1", 1664.f / 2912, 170.f / 240}};
    SetCategory("all", 0, {"a"});
    for (const auto& [size, previewSize, aspect, previewAspect] : cases) {
        pictures["a"].update({{"Dimensions", size}, {"ReviewDimensions", previewSize}});
        Launch();
        EXPECT_FLOAT_EQ((*matches)["a"]->Aspect, aspect) << size;
        EXPECT_FLOAT_EQ((*matches)["a"]->PreviewAspect, previewAspect) << previewSize;
    }
}

TEST_F(LibraryLists, AFailedOrInterruptedBuildDoesNoHarm) {
    SetCategory("all", 0, {"a"});
    Launch();
    assets.texts["all_category"] = R"({"Title": "unknown member"})";
    // The failed build must leave the lists of the last good one in place.
    EXPECT_THROW(Reload(), std::runtime_error);
    EXPECT_EQ(Category("all"), "a");

    SetFeatured("pool", {"a"}, 1, 0);
    const auto interrupted = matches->SetupMatchesAsync({});
    // Clear comes after the build has begun. The task must still come to its end, and nothing that
    // it does afterwards may bring the categories back.
    matches->Clear();
    StepFrames(2);
    EXPECT_TRUE(interrupted.IsDone());
    EXPECT_TRUE(matches->Categories().empty());
}

}  // namespace
