/*
 * Builds the library from the game's own tables and assets, rather than from tables that a test
 * states, and checks that it is whole: categories, packs, works, daily pictures and rewards. Two
 * pictures are painted before the providers start, so that the works list has something to show.
 * The matches provider is set up before the daily one, which is built on it.
 */
#include "support/built_content.h"

#include "catalogue_fixture.h"
#include "config_game/config_reward.pb.h"
#include "data/assets/assets_manager.h"

namespace {

using namespace Orvane;
using namespace Testing;
using namespace Tindra;

class BuiltLibrary : public FrameFixture {
protected:
    BuiltLibrary() : FrameFixture(BuiltContent()) {}
};

TEST_F(BuiltLibrary, TheGamesOwnTablesMakeAWholeLibraryWithoutAWarning) {
    LoadGameData();
    ProfilesManager& player = LoadPlayerData();
    player.InitNewWalletPDataFromConfig();
    EXPECT_GT(player.GetTokenCount("cons_hint"), 0u);
    PaintPicture(PictureId("pack-2"), 1, 8);
    PaintPicture(PictureId("daily-1"), 8, 8);
    // The real assets manager is bound and ready before the providers start, since they get their
    // assets through this binding.
    DI::Bind<IAssetsManager>(std::make_shared<AssetsManager>());
    Await(DI::Get<IAssetsManager>()->InitializeAsync());

    MatchesProvider matches;
    DailyExplorerDataProvider daily(matches);
    Await(matches.InitAsync({}));
    daily.Init();
    const auto picture = [&](const char* name) { return matches[PictureId(name)]; };

    const auto all = matches.Categories().at(0);
    EXPECT_EQ(all->CategoryLocKey(), "all");
    EXPECT_EQ(all->Matches().size(), 6u);
    EXPECT_EQ(all->Matches().at(0), picture("plain"));
    EXPECT_TRUE(picture("plain")->IsInFeaturedBlock);
    EXPECT_FLOAT_EQ(picture("tall")->Aspect, 256.f / 384);
    EXPECT_TRUE(picture("mystery")->IsMystery());
    EXPECT_TRUE(picture("mystery")->BaseMysteryReward);
    EXPECT_EQ(picture("filled")->PaintingMode, PaintingMode::ColorFill);
    EXPECT_EQ(picture("harder")->Difficulty(), 1);

    EXPECT_THAT(matches.PackGroups().at(0)->Packs.at(0)->InternalCategory->Matches(),
                testing::ElementsAre(picture("pack-1"), picture("pack-2")));
    EXPECT_THAT(matches.CachedMyWorkCategories().Overall->Matches(),
                testing::ElementsAre(picture("pack-2"), picture("daily-1")));
    ASSERT_TRUE(daily.IsDailyWidgetEnabled());
    EXPECT_GT(daily.ThisDayDaily()->BaseDailyReward->tokens_size(), 0);
    // Checked last, so that a problem logged by any step above fails the test.
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

}  // namespace
