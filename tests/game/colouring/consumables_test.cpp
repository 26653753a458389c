/*
 * Checks hints and wands on a picture of 40 fragments in 4 colours, starting with 2 hints and 3
 * wands. The choice of a wand's fragments is tested directly through ChooseWandBatch, while the
 * other tests open the scene with Visit(), tap its buttons and move time on by hand. Overridden
 * constants go in before Visit(), and the ad viewer's behaviour before the tap that opens the ad.
 */
#include "engine/render/screen.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/consumables/wand_batch.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/visit_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;

namespace {

struct ConsumablesTest : VisitFixture {
    ConsumablesTest() {
        Supply(GridPicture({8, 5}, 40, 4));
        GiveTokens("cons_hint", 2);
        GiveTokens("cons_wand", 3);
    }

    // A wand paints over time, so this steps the game until the shared WandState reports its end,
    // and gives false if 10 seconds are not enough.
    static bool WandEnds() {
        return StepUntil([] { return !WandState::Current().IsWandInProgress; }, 10s);
    }
};

TEST_F(ConsumablesTest, AWandsBatchHasItsLimitsAndSpreadsFromTheSelectedColour) {
    const auto batchOf = [](int total, int painted, int selected) {
        std::vector<FragmentData> fragments;
        for (int i = 0; i < total; ++i)
            fragments.push_back({.Index = i, .ColorIndex = i % 4, .IsPainted = i < painted});
        std::vector<int> colors;
        for (const auto* fragment :
             ChooseWandBatch(ColorGroups(std::vector<Color>(4), fragments), selected)) {
            colors.push_back(fragment->ColorIndex);
        }
        return colors;
    };
    // The batch grows more slowly than the picture: 1000 fragments are 25 times 40, yet give 50
    // instead of 15. With 993 painted it shrinks to the 7 left.
    EXPECT_EQ(batchOf(40, 0, 0).size(), 15);
    EXPECT_EQ(batchOf(201, 0, 0).size(), 31);
    EXPECT_EQ(batchOf(1000, 0, 0).size(), 50);
    EXPECT_EQ(batchOf(1000, 993, 0).size(), 7);
    EXPECT_THAT(batchOf(4, 0, 2), ElementsAre(2, 3, 1, 0));
    EXPECT_THAT(batchOf(4, 1, -1), ElementsAre(1, 2, 3));
    OverrideConstant("cons_wand_start_from_selected", "0");
    EXPECT_THAT(batchOf(4, 0, 2), ElementsAre(0, 1, 2, 3));
}

TEST_F(ConsumablesTest, AHintShowsAFragmentOfTheColourAndAtZeroOffersAnAd) {
    Visit();
    TapShown("Hint");
    Advance(1s);
    const Vec2 eye = Camera::Main()->GetTransform().Position();
    // 16 is less than half of a cell's 40, so the camera has to rest over a fragment of the
    // colour, not merely near one.
    const auto isInView = [eye](const FragmentData* f) { return glm::distance(f->NumberCenter(), eye) < 16; };
    EXPECT_TRUE(std::ranges::any_of(Easel().Groups()[0].FragmentsNotPainted(), isInView));
    EXPECT_LT(Easel().GetObject().Get<FieldBounds>().ZoomRecalculatedValue(), 0.2f);
    TapShown("Hint");
    Advance(1s);
    EXPECT_THAT(TextOf("Count", "Hint"), testing::HasSubstr("AD"));

    // Both hints are spent, so a tap now opens an ad. One closed early pays nothing but still
    // counts as a show.
    platform.ads.rewarded.viewer = Viewer::ClosesEarly;
    TapShown("Hint");
    Advance(1s);
    EXPECT_EQ(Hints(), 0);
    platform.ads.rewarded.viewer = Viewer::WatchesToTheEnd;
    TapShown("Hint");
    Advance(1s);
    EXPECT_EQ(TextOf("Count", "Hint"), "1");
    EXPECT_THAT(platform.ads.rewarded.shows, ElementsAre("rewarded_hint", "rewarded_hint"));
}

TEST_F(ConsumablesTest, AHintWithoutAColourCostsNothing) {
    OverrideConstant("is_auto_color_enabled", "0");
    Visit();
    TapShown("Hint");
    EXPECT_EQ(Hints(), 2);
}

TEST_F(ConsumablesTest, NothingDivertsAWandAndItHandsOverToTheNextColour) {
    Visit();
    TapShown("Hint");
    Advance(1s);
    TapShown("Wand");
    TapShown("Hint");
    TapShown("Wand");
    runtime.Get<Input>().Push({.kind = InputEvent::Kind::Wheel, .position = {180, 400}, .wheel = {0, 5}});
    Screen::Current().SetSize({400, 800});
    ASSERT_TRUE(WandEnds());
    // The taps during the wand cost nothing: 2 - 1 hints and 3 - 1 wands. The 15 fragments are the
    // 10 of colour 0 and 5 of colour 1, which therefore stays selected with 5 to go.
    EXPECT_EQ(std::pair(Hints(), Wands()), std::pair(1, 2));
    EXPECT_EQ(Easel().TotalFragmentsColored(), 15);
    EXPECT_EQ(SelectedColor(), 1);

    Advance(2s);
    EXPECT_EQ(TextOf("Percentage", "Progress bar"), "37.5%") << "the stars that land add nothing";
    TapFragments({37});
    EXPECT_TRUE(Easel()[37].IsPainted);
}

TEST_F(ConsumablesTest, AWandThatFinishesThePictureBringsOneReward) {
    Visit();
    // This leaves 10 fragments, fewer than a batch of 15, so one wand finishes the picture.
    Paint(30);
    TapShown("Wand");
    ASSERT_TRUE(Appears("Collect", 10s));
    Advance(2s);
    TapShown("Collect");
    Advance(3s);
    EXPECT_FALSE(Shown("Collect"));
    EXPECT_TRUE(Shown("Save"));
}

TEST_F(ConsumablesTest, LeavingEndsAWandAndAnAdStillPays) {
    Visit();
    // Leaves 0, 0.6 and 1.2 seconds into a wand. The rounds also use up the 3 wands, so the next
    // tap opens an ad.
    for (int wand = 0; wand < 3; ++wand) {
        TapShown("Wand");
        Advance(0.6s * wand);
        Leave();
        EXPECT_FALSE(WandState::Current().IsWandInProgress);
        Visit();
    }
    platform.ads.rewarded.viewer = Viewer::Stays;
    TapShown("Wand");
    Leave();
    platform.ads.rewarded.WatchToTheEnd();
    Advance(1s);
    EXPECT_EQ(Wands(), 1);
}

}  // namespace
