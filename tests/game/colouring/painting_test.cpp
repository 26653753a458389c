/*
 * Drives the colouring scene with simulated taps, presses and clock steps, and checks what gets
 * painted, which colour is selected and what is stored or reported. A test that needs another
 * picture supplies it before Open, and a second Open is a new visit that starts from stored
 * progress. Taps paint only fragments of the selected colour, so their order matters: 0, 3, 6
 * finish the first colour, and automatic colour then selects the next for 1, 4, 7.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/easel/highlight_manager.h"
#include "game/shared/requests/preview_requester.h"
#include "game/shared/settings/shading_selector.h"
#include "game/shared/widgets/shading_database.h"
#include "support/colouring_fixture.h"
#include "ui/popups/popup_factory.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// 6 7 8
// 3 4 5
// 0 1 2, one colour for each column.
struct PaintingTest : ColouringFixture {
    PaintingTest() {
        Supply(GridPicture({3, 3}, 100, 3));
        OverrideConstant("tutorial_reward_enabled", "0");
        // Some tests leave the scene or open it twice, so this object has to outlive a scene
        // change.
        Stage::Root().FindChild("Analytics")->KeepAcrossScenes();
    }

    // The regions come in the order they were painted, so the expected lists check the order too.
    static std::vector<std::uint32_t> Painted() {
        return {Core().MatchProgress()->coloredregions().begin(),
                Core().MatchProgress()->coloredregions().end()};
    }
    static float RingOf(const char* swatch) {
        return Seen(std::string(swatch) + "/Ring").Get<Image>().FillAmount();
    }
    static std::filesystem::path PreviewFile() {
        return PreviewRequester::ColoredFile(PictureId(cSupplied), VersionOf(cSupplied));
    }

    // A member initialiser runs before the constructor body, so recording is set up before a test
    // opens a picture.
    RecordingTracker& tracker = RecordAnalytics();
};

TEST_F(PaintingTest, TapsPaintTheSelectedColourAndForgiveANearMiss) {
    Open();
    EXPECT_EQ(CorePoolFactory::SpawnedFragmentHighlights(), 3);
    // Colour 0 is selected, so the tap on 1 paints nothing, and the second tap on 3 must not add
    // it twice.
    TapFragments({1, 3, 3});
    EXPECT_THAT(Painted(), ElementsAre(3));

    // A third of a centimetre is 19 pixels here.
    const Vec2 edge = (PlaceOf(0) + PlaceOf(1)) / 2.0f;
    // Both taps land in fragment 1, whose colour is not selected. At 21 pixels from the border
    // fragment 0 is out of reach; at 17 it is within the 19 and gets painted.
    Pointer().Tap(edge + Vec2(21, 0));
    EXPECT_THAT(Painted(), ElementsAre(3));
    Pointer().Tap(edge + Vec2(17, 0));
    EXPECT_THAT(Painted(), ElementsAre(3, 0));

    Advance(1s);
    // Only fragment 6 is left of this colour, so one highlight of three remains. The ring shows
    // the share still to paint, 1 of 3, not the share done.
    EXPECT_EQ(CorePoolFactory::SpawnedFragmentHighlights(), 1);
    EXPECT_FLOAT_EQ(RingOf("Color 1"), 1 / 3.0f);
}

TEST_F(PaintingTest, ALongPressOrASwatchSwitchesTheColour) {
    Open();
    Pointer finger;
    // Holding fragment 5 selects its colour, index 2, and neither the press nor the release may
    // paint it.
    finger.Press(PlaceOf(5));
    Advance(0.6s);
    finger.Release();
    EXPECT_EQ(SelectedColor(), 2);
    EXPECT_TRUE(Painted().empty());

    // Swatch names count from 1 but SelectedColor from 0, so Color 2 is index 1. No time passes
    // between the two taps, which is why the second is ignored.
    TapShown("Color 2");
    TapShown("Color 1");
    EXPECT_EQ(SelectedColor(), 1) << "the second tap came too soon";
    Advance(0.3s);
    EXPECT_EQ(CorePoolFactory::SpawnedFragmentHighlights(), 3);

    // While a wand is in progress a swatch tap must leave the selection alone.
    WandState::Current().IsWandInProgress = true;
    TapShown("Color 1");
    EXPECT_EQ(SelectedColor(), 1);
}

TEST_F(PaintingTest, ACompletedColourLeavesSelectsTheNextAndSurvivesACrash) {
    Open();
    // Read before any painting, because the swatch of the next colour should move up to exactly
    // this place.
    const Vec2 firstPlace = Seen("Color 1").GetTransform().Position();
    TapFragments({0, 3, 6});
    EXPECT_EQ(SelectedColor(), 1);
    EXPECT_EQ(platform.haptics.played.size(), 1);
    Advance(1.5s);
    EXPECT_FALSE(Shown("Color 1"));
    EXPECT_EQ(Seen("Color 2").GetTransform().Position(), firstPlace);

    ASSERT_TRUE(StepUntil([] { return ReadFile(PreviewFile()).has_value(); }, 10s));
    const Bitmap preview = DecodeImage(ReadFile(PreviewFile()).value()).value();
    EXPECT_EQ(preview.Size(), Vec2i(384));
    // A column of the preview is 384 / 3 = 128 pixels wide. So x = 1 lies in the painted first
    // column, and 192, 192 is the middle of fragment 4, which is still unpainted.
    EXPECT_EQ(preview.Pixel({1, 200}), Color32::From(GridColor(0)));
    EXPECT_EQ(preview.Pixel({192, 192}), Color32::From(Color::White())) << "no highlight and no number";

    // With none after it, the nearest earlier colour follows.
    TapShown("Color 3");
    TapFragments({2, 5, 8});
    EXPECT_EQ(SelectedColor(), 1);

    // This single stroke does not finish a colour, and the scene is reopened without being left.
    // The list below lacks 1: a completed colour is stored at once, a lone stroke is not.
    TapFragments({1});
    Open();
    EXPECT_THAT(Painted(), ElementsAre(0, 3, 6, 2, 5, 8));
    EXPECT_FALSE(Shown("Color 3"));
}

TEST_F(PaintingTest, WithoutAutomaticColourOnlyTheLastFragmentMovesThingsOn) {
    AppStorage::Add(PlayerPrefsKeys::KeyAutoColor, false);
    Supply(GridPicture({2, 1}, 100, 2));
    Open();
    // With the setting off no colour is selected at the start, so this tap has nothing to paint
    // with.
    TapFragments({0});
    EXPECT_TRUE(Painted().empty());

    TapShown("Color 1");
    TapFragments({0});
    // The colour is complete, yet the selection stays and no preview is written at this point,
    // unlike with automatic colour. The haptic still plays once.
    EXPECT_EQ(SelectedColor(), 0);
    EXPECT_FALSE(exists(PreviewFile()));
    EXPECT_EQ(platform.haptics.played.size(), 1);

    Advance(1s);
    TapShown("Color 2");
    TapFragments({1});
    EXPECT_TRUE(Core().IsWinState());
}

TEST_F(PaintingTest, FinishingCountsTheVisitOnceAndReportsOnce) {
    int finishes = 0;
    const auto counting = CoreController::OnMatchFinished().Subscribe([&](int count) { finishes += count; });
    Open();
    EXPECT_TRUE(Profiles().GetFinishedMatches().empty());
    // Only the clock jumps here. The taps may add a little, so the time spent is accepted from 100
    // to 102 seconds.
    platform.clock.Advance(100s);
    TapFragments({0, 3, 6, 1, 4, 7, 2, 5, 8});
    EXPECT_TRUE(Core().IsWinState());
    EXPECT_EQ(SelectedColor(), -1);
    EXPECT_FALSE(Shown("Palette"));
    const auto spent = Core().MatchProgress()->spenttime();
    EXPECT_NEAR(spent, 101, 1);

    Open();
    EXPECT_TRUE(Core().IsWinState());
    // Opening a finished picture again must not add time, raise the finish event or send another
    // level_end.
    EXPECT_EQ(Core().MatchProgress()->spenttime(), spent);
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(tracker.Texts("level_end"), ElementsAre(HasSubstr("progress=1")));
}

TEST_F(PaintingTest, APictureWithoutFragmentsIsFinishedAtOnce) {
    PictureBundle bundle = GridPicture({1, 1}, 100, 1);
    // The replaced level has a texture size but no fragments. Progress must then be 0, not the
    // result of dividing by zero, although the picture counts as won.
    bundle.levels[0] = {.upscaledTexSize = {100, 100}};
    Supply(bundle);
    Open();
    EXPECT_TRUE(Core().IsWinState());
    EXPECT_EQ(Easel().CurrentProgress(), 0);
    EXPECT_THAT(tracker.Texts("level_end"), ElementsAre(HasSubstr("progress=0")));
}

TEST_F(PaintingTest, ProgressIsReportedAtTheFirstStrokeAndThenEveryTenth) {
    Supply(GridPicture({20, 10}, 10, 1));
    Open();
    std::vector<int> reported;
    for (int count = 1; count <= 45; ++count) {
        // Paints directly, without taps, and notes the stroke count whenever one more progress
        // event has arrived. Fragment 0 is left out, so count equals the number painted.
        Easel().Paint(Easel()[count], {}, false, true);
        if (tracker.Texts("level_progress").size() > reported.size()) reported.push_back(count);
    }
    // Of 200 fragments, 19 are 9.5% and 39 are 19.5%, so a tenth is reported half a percent before
    // it is full.
    EXPECT_THAT(reported, ElementsAre(1, 19, 39));
}

TEST_F(PaintingTest, BackAsksOnlyAboutABegunPictureAndHandsItOver) {
    DI::Bind<IPopupFactory>(std::make_shared<PopupFactory>());
    Open();
    // Nothing is painted yet, so Back leaves without a question. Below, one fragment of nine makes
    // the question show 11.1%.
    PressBack();
    ASSERT_TRUE(ReachesMainScene());

    Open();
    Advance(1s);
    TapFragments({3});
    TapShown("Back");
    Advance(1s);
    const auto labels = Stage::Root().FindAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(
        labels, [](Text* label) { return label->GetText().find("11.1%") != std::string::npos; }));

    // The key must not ask again behind the question.
    PressBack();
    TapShown("Button2");
    Advance(1s);
    EXPECT_FALSE(Shown("Button2"));
    TapFragments({0});
    OverrideConstant("core_to_meta_popup_enabled", "0");
    // With the popup switched off Back leaves directly. The second tap comes while leaving is
    // under way and must not add a third level_end to those of the two visits.
    TapShown("Back");
    TapShown("Back");
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_THAT(Profiles().GetMatchProgress(PictureId(cSupplied))->coloredregions(), ElementsAre(3, 0));
    EXPECT_EQ(tracker.Texts("level_end").size(), 2);
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
}

TEST_F(PaintingTest, AHighlightThatThePoolReusedIsNotDeselectedForItsOldFragment) {
    Open();
    HighlightManager& highlights = Easel().Highlights();
    highlights.Vanish(Easel()[0], {}, true);
    highlights.Highlight(Easel()[1], false);
    // Fragment 1 may now hold the highlight that 0 gave back. The count goes 3, 2, 3 and must stay
    // there; a stale link from 0 would bring it down to 2.
    highlights.Vanish(Easel()[0], {}, true);
    EXPECT_EQ(CorePoolFactory::SpawnedFragmentHighlights(), 3);
}

TEST_F(PaintingTest, TheSettingsPanelStoresChoicesAndClosesOnAnOutsideTap) {
    OverrideConstant("show_core_shading_settings", "a,x,b,1,c,0,d,2,e,1,f");
    AppStorage::Add(PlayerPrefsKeys::KeySelectedShading, 2);
    Open();
    const auto& shadings = ShadingDatabaseSO::Instance().shadingsData;
    // With this constant the stored choice 2 is not used, and entry 1 takes its place.
    EXPECT_EQ(ShadingSelector::SelectedShading(), shadings[1].texture);

    TapShown("Settings");
    Advance(0.5s);
    EXPECT_EQ(Seen("Choices").ChildCount(), 2);
    TapShown("Shading 3");
    EXPECT_EQ(Seen("FragmentHighlight").Get<Image>().GetMaterial()->GetTexture(), shadings[3].texture);
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeySelectedShading, 0), 3);
    TapShown("Haptics/Switch");
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(AppStorage::Get(PlayerPrefsKeys::KeyHaptic, true));

    Advance(0.5s);
    EXPECT_TRUE(Shown("Settings panel"));
    TapFragments({0, 3, 6});
    Advance(0.5s);
    EXPECT_FALSE(Shown("Settings panel"));
    EXPECT_TRUE(platform.haptics.played.empty());

    OverrideConstant("show_core_shading_settings", "");
    Open();
    EXPECT_EQ(ShadingSelector::SelectedShading(), shadings[0].texture);
}

}  // namespace
