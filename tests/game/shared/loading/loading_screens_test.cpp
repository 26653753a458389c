/*
 * Tests the boot loading screen and the transition shown between scenes. Both react to state that
 * the tests push in: the connection state through SetConnection, and scene progress raised on the
 * bound controller. Time is then advanced by hand to points inside or just past an animation, and
 * named objects under the stage root are examined. The durations in the tests are therefore tied
 * to the screens' own timings.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/canvas_group.h"
#include "frame/app/connection_state.h"
#include "frame/scenes/scene_controller.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/loading/loading_screen.h"
#include "game/shared/loading/scene_transition.h"
#include "support/built_content.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;

namespace {

struct LoadingScreensTest : FrameFixture {
    LoadingScreensTest() : FrameFixture(BuiltContent()) {
        LoadGameData();
        DI::Bind<ISceneController>(controller);
        // Registered ahead of the tests' first call to SceneTransition::Instance(), so that the
        // template is there when the transition is needed.
        Templates::Current().Register(SceneTransition::cPrefabName, BuildSceneTransition);
    }

    static Object& Named(std::string_view name) { return Child(Stage::Root(), name); }
    // A missing object counts as not shown, and so does an active one beneath an inactive parent.
    // Named is for objects that must exist, shown or not.
    static bool IsShown(std::string_view name) {
        const Object* object = Stage::Root().FindChild(name);
        return object && object->IsActiveInHierarchy();
    }
    static float Fill(std::string_view name) { return Named(name).Get<Slider>().Value(); }

    static void SetConnection(ConnectionState state) {
        CurrentConnectionState() = state;
        // Gives the screens a moment to react before anything is checked.
        Advance(0.15s);
    }

    SceneController controller;
};

// However long the wait, the bar stops at 0.8. After OnLoaded it is full within 0.35 s while the
// screen is still opaque, and 0.3 s later the screen has removed itself.
TEST_F(LoadingScreensTest, TheBootBarWaitsAt80PercentUntilTheGameIsLoaded) {
    // A handle, because the screen destroys itself during the test and the last check asks whether
    // it is gone.
    const Handle screen(BuildLoadingScreen(Stage::Root()));
    Advance(21s);
    EXPECT_FLOAT_EQ(Fill("Loading progress"), 0.8f);
    EXPECT_EQ(Named("Version").Get<Text>().GetText(), "1.2.3");

    screen->OnLoaded();
    Advance(0.35s);
    EXPECT_EQ(Fill("Loading progress"), 1);
    EXPECT_EQ(screen->GetObject().Get<CanvasGroup>().Alpha(), 1);
    Advance(0.3s);
    EXPECT_FALSE(screen);
}

TEST_F(LoadingScreensTest, TheConnectionPanelFollowsTheStateUntilTheGameIsOnline) {
    using enum ConnectionState;
    BuildLoadingScreen(Stage::Root());
    SetConnection(Unknown);
    EXPECT_FALSE(IsShown("Connection problem"));
    SetConnection(NoInternet);
    EXPECT_TRUE(IsShown("No connection") && !IsShown("Reconnect"));
    SaveShot("no_connection");
    SetConnection(InternedConnectionEstablished);
    SaveShot("back_online");
    // Pressing the button with no online core bound must be harmless and leave the panel as it is.
    Named("Reconnect").Get<Button>().OnClick.Raise();
    EXPECT_TRUE(!IsShown("No connection") && IsShown("Reconnect")) << "there is no online core to ask yet";

    // Once the game has been online the panel is done: losing the connection again no longer
    // brings it back.
    SetConnection(ConnectedToInternet);
    SetConnection(NoInternet);
    EXPECT_FALSE(IsShown("Connection problem"));
}

// The same state is treated differently by the two screens. Without internet the boot screen gives
// no explanation of the wait, but the transition does.
TEST_F(LoadingScreensTest, ALongWaitForTheServerIsExplainedAtALaunchAndAtARestart) {
    using enum ConnectionState;
    const auto isExplainedAfterAWhile = [](ConnectionState state) {
        SetConnection(state);
        Advance(9s);
        return Shown("loading_waiting_for_server") != nullptr;
    };
    Object& screen = BuildLoadingScreen(Stage::Root()).GetObject();
    EXPECT_FALSE(isExplainedAfterAWhile(Unknown));
    EXPECT_TRUE(isExplainedAfterAWhile(EstablishingConnectionWithServer));
    EXPECT_FALSE(isExplainedAfterAWhile(NoInternet));
    // Hides the boot screen, so that the text found from here on belongs to the transition.
    screen.SetActive(false);

    SceneTransition::Instance()->ShowLoading();
    EXPECT_TRUE(isExplainedAfterAWhile(NoInternet));
    SaveShot("waiting_for_the_server");
    EXPECT_FALSE(isExplainedAfterAWhile(ConnectedToServer));
}

TEST_F(LoadingScreensTest, TheTransitionSlidesInOnceAndAShowStopsItsFade) {
    SceneTransition& transition = *SceneTransition::Instance();
    const Transform& holder = Named("Holder").GetTransform();
    transition.ShowLoading();
    EXPECT_EQ(holder.AnchoredPosition().x, -375);
    Advance(0.1s);
    // Must not restart the slide. By the check 0.27 s have passed since the first call but only
    // 0.17 s since this one.
    transition.ShowLoading();
    controller.OnSceneLoadingProgress.Raise(0.5f);
    Advance(50ms);
    controller.OnSceneLoadingProgress.Raise(1);
    Advance(0.12s);
    EXPECT_EQ(holder.AnchoredPosition().x, 0);
    EXPECT_EQ(Fill("Transition progress"), 1);

    transition.HideLoading();
    Advance(0.2s);
    // Comes 0.2 s into the fade. If the fade were not stopped, the holder would be gone a second
    // later; the progress also starts again from 0.
    transition.ShowLoading();
    Advance(1s);
    EXPECT_TRUE(IsShownOnCanvas(Named("Holder")));
    EXPECT_EQ(Fill("Transition progress"), 0);
    SaveShot("transition");
    transition.HideLoading();
    // Left alone, the fade is over within 0.35 s.
    Advance(0.35s);
    EXPECT_FALSE(IsShown("Transition"));
}

TEST_F(LoadingScreensTest, TheTransitionShowsItsOwnCopyOfAPreviewButNeverAMystery) {
    SceneTransition& transition = *SceneTransition::Instance();
    const auto texture = MakeTexture(Bitmap({4, 8}, PixelFormat::Rgba, Theme::cGold));
    transition.ShowLoading();
    Advance(0.3s);
    controller.OnSceneLoadingProgress.Raise(0.6f);
    Advance(0.2s);

    MatchViewData picture("fox");
    picture.PreviewAspect = 0.5f;
    transition.SetPreviewForMatch(texture, picture);
    EXPECT_TRUE(IsShown("Preview") && !IsShown("Emblem"));
    // The test still has the only reference, so the transition made a copy and does not depend on
    // the caller's texture.
    EXPECT_EQ(texture.use_count(), 1);
    // The width follows from the aspect: 340 * 0.5 = 170.
    EXPECT_EQ(Named("Preview frame").GetTransform().Size(), Vec2(170, 340));
    SaveShot("transition_picture");
    picture.SetMystery(true);
    // The texture is passed just as before; the mystery flag alone makes the emblem take the
    // preview's place.
    transition.SetPreviewForMatch(texture, picture);
    EXPECT_TRUE(!IsShown("Preview") && IsShown("Emblem"));

    transition.SetHog(texture, 3, true);
    SaveShot("transition_pets");
    // With false the level and the description are hidden, but the level's text is still filled
    // in, as the check on "Level 3" shows.
    transition.SetHog(texture, 3, false);
    EXPECT_TRUE(IsShown("Hog background") && IsShown("Preview") && !IsShown("Level") &&
                !IsShown("Description"));
    EXPECT_EQ(Named("Level").Get<Text>().GetText(), "Level 3");
    // Must also undo what SetHog put up, since one transition object serves one scene change after
    // another.
    transition.SetTechPreview();
    EXPECT_TRUE(IsShown("Emblem") && !IsShown("Hog background"));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

}  // namespace
