/*
 * Runs the shared scene UI through its flying stars, blackout, device and banner adaptation,
 * center glow, confetti and styled colors. The fixture builds one SceneUi under the stage root,
 * and each test acts on it, moves time on with Advance or StepFrames, then reads positions, colors
 * and activity from the scene objects. Device facts are written into the fake platform before the
 * code that reads them is called. Times are checked from both sides, shortly before and shortly
 * after the moment a change is due.
 */
#include "game/shared/ui_kit/scene_ui.h"

#include "engine/input/event_system.h"
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/particle_image.h"
#include "game/shared/android_utils.h"
#include "game/shared/styles/styled_handlers.h"
#include "game/shared/ui_kit/boom_confetti.h"
#include "game/shared/ui_kit/ui_center_glow.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"
#include "ui/canvas/canvas_resizable_container.h"
#include "ui/canvas/ui_tindra_canvas_controller.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Testing;

// Counts notifications at the target object, so a star's arrival there can be told apart from its
// own OnComplete event.
struct Receiver final : Component, IFlyingStarNotifier {
    void NotifyReceiver() override { ++stars; }
    int stars = 0;
};

class SceneUiTest : public FrameFixture {
protected:
    const SceneUi ui = BuildSceneUi(Stage::Root());
};

TEST_F(SceneUiTest, StarsFlyToTheirReceiverAndAreReusedAsNew) {
    Backdrop(ui.content);
    Object& hints = Pin(Counter(ui.consumables, "Hints", "lightbulb").root, Anchor::TopRight, {12, 12});
    const auto& receiver = hints.Add<Receiver>();
    // Names the targets first and the origins second. Drop accepts a name, an index into these
    // lists or a plain point for either end, so index 0 means Hints as a target and Origin as a
    // start.
    ui.stars.SetPredefinedPoints({{"Hints", hints}}, {{"Origin", ui.content}});
    StepFrames();

    int completions = 0;
    BaseFlyingStar& star = ui.stars.Drop(FlyingStarsManager::FlyingStarRewardedHint, Vec2(100, 100), 0);
    star.Keep(star.OnComplete.Subscribe([&](BaseFlyingStar& arrived) {
        ++completions;
        EXPECT_NEAR(
            glm::distance(arrived.GetTransform().Position(), hints.GetTransform().WorldRect().Center()), 0,
            0.01);
    }));
    Advance(1.5s);
    EXPECT_EQ(receiver.stars, 0);
    Advance(0.2s);
    EXPECT_EQ(receiver.stars, 1);

    // The finished star is handed out again as the same object, with its icon back at full alpha.
    // The handler subscribed for the first flight must not survive this, which is why completions
    // is still 1 at the end.
    EXPECT_EQ(&ui.stars.Drop(FlyingStarsManager::FlyingStarRewardedHint, "Origin", "Hints"), &star);
    EXPECT_EQ(star.GetObject().FindInChildren<Icon>()->GetColor().a, 1);
    BaseFlyingStar& piece = ui.stars.Drop(FlyingStarsManager::FlyingStarWand, 0, Vec2(80, 200));
    for (const char* kind :
         {FlyingStarsManager::FlyingStarExperience, FlyingStarsManager::FlyingStarRewardedWand,
          FlyingStarsManager::FlyingStarRewardedNoAds}) {
        ui.stars.Drop(kind, Vec2(100, 300), 0);
    }
    Advance(0.7s);
    SaveShot("flying_stars");
    Advance(0.4s);
    EXPECT_EQ(piece.GetTransform().Position(), Vec2(80, 200));
    Advance(1s);
    EXPECT_FALSE(piece.GetObject().IsActive());
    // One from the first flight, one from Origin to Hints and three from the loop make 5. The wand
    // flies to a bare point, so it notifies no receiver.
    EXPECT_EQ(receiver.stars, 5);
    EXPECT_EQ(completions, 1);

    EXPECT_THROW(ui.stars.Drop(FlyingStarsManager::FlyingStarExperience, 2), std::out_of_range);
    // Names must be unique across both lists together, not just within one of them.
    EXPECT_THROW(ui.stars.SetPredefinedPoints({{"Same", hints}}, {{"Same", hints}}), std::invalid_argument);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(SceneUiTest, TheBlackoutReportsAfterItsDelaysAndANewFadeReplacesTheOld) {
    UIFullscreenFade& fade = *UIFullscreenFade::Instance();
    const Image& black = *fade.GetObject().FindInChildren<Image>(Inactive::Include);
    int done = 0;
    fade.ShowBlackout([&] { ++done; }, true);
    // The removal waits 0.5 s before it fades, so the image is still fully black at 0.45 s. One
    // callback has run by 0.9 s and both by 1.0 s.
    fade.RemoveBlackout([&] { ++done; }, false, 0.5s);
    Advance(0.45s);
    EXPECT_EQ(black.GetColor(), Color::Black());
    Advance(0.45s);
    EXPECT_EQ(done, 1);
    Advance(0.1s);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(black.GetObject().IsActive());

    // The blackout that follows at once replaces this removal, so its callback never runs and the
    // count stays at 2.
    fade.RemoveBlackout([&] { ++done; });
    fade.ShowBlackout({});
    Advance(1s);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(black.GetObject().IsActive());
}

TEST_F(SceneUiTest, AdaptsToTheDeviceAndTheBanner) {
    // Neither shape nor pixel count decides alone: 1280 by 800 has the tablet's ratio of 1.6, and
    // 1080 by 2400 has more pixels than the tablet, yet both are phones.
    const std::pair<Platform::ScreenFacts, DeviceType> devices[] = {
        {{1920, 1200, 60, 240}, DeviceType::Tablet},
        {{1280, 800, 60, 320}, DeviceType::Phone},
        {{1080, 2400, 60, 400}, DeviceType::Phone}};
    for (const auto& [screen, type] : devices) {
        platform.device.screen = screen;
        EXPECT_EQ(UITindraCanvasController::GetDeviceType(), type) << screen.width;
    }
    StepFrames();
    EXPECT_EQ(runtime.Get<EventSystem>().DragThreshold(), 20);
    // A frame alone leaves the threshold at 20; it takes a press to adapt it to the screen that
    // the loop set last.
    Pointer().Press({1, 1});
    EXPECT_EQ(runtime.Get<EventSystem>().DragThreshold(), 80);

    ui.canvas.FindInChildren<CanvasResizableContainer>()->OnBannerVisibilityChanged(true, 0.25f);
    EXPECT_FLOAT_EQ(ui.tabs.GetTransform().WorldRect().min.y, 203);

    // Shaders need OpenGL ES 3.1 or later. The 4.9 after 3.0 must not be read as the version, and
    // 2.10 stays below 3.1 despite its larger minor number.
    for (const auto& [version, hasShaders] : {std::pair("OpenGL ES 3.2 Mesa 22.3.6", true),
                                              {"OpenGL ES 3.1", true},
                                              {"OpenGL ES 3.0 V@4.9", false},
                                              {"OpenGL ES 2.10", false},
                                              {"Vulkan 1.0", true}}) {
        platform.device.graphics.version = version;
        EXPECT_EQ(AndroidUtils::CheckGraphicsAPISupportShaders(), hasShaders) << version;
    }
}

TEST_F(SceneUiTest, ConfettiBurstsInTurnAndTheGlowTurnsOnlyWithEnoughMemory) {
    Backdrop(ui.content, Theme::cDusk);
    for (const int megabytes : {3071, 3072}) {
        platform.device.facts.memoryMegabytes = megabytes;
        ui.content.FindChild("Glow") ? ui.content.FindChild("Glow")->Destroy() : void();
        EXPECT_EQ(Shown("Rays", BuildCenterGlow(ui.content, 320).GetObject()) != nullptr, megabytes == 3072);
    }

    BuildConfetti(ui.content).Boom();
    const auto bursts = ui.content.FindAllInChildren<ParticleImage>();
    Advance(0.05s);
    // A pass lasts 0.67 s, so the first burst must start between 0.61 and 0.72 s, the second
    // between 1.28 and 1.39 s, and so on.
    for (ParticleImage* burst : bursts) {
        Advance(0.56s);
        EXPECT_FALSE(burst->GetParticles().IsPlaying());
        Advance(0.11s);
        EXPECT_TRUE(burst->GetParticles().IsPlaying());
    }
    Advance(0.2s);
    SaveShot("confetti");
}

TEST_F(SceneUiTest, StyledHandlersPaintOnlyWhenAsked) {
    Text& label = Label(ui.content, "Label");
    auto& styled = label.GetObject().Add<StyledFont>(StyledColorGroup::FontDefault);
    // Adding the style leaves the color alone until ApplyStyle, whereas SetColorGroup repaints by
    // itself.
    EXPECT_EQ(label.GetColor(), Theme::cInk);
    styled.ApplyStyle();
    EXPECT_EQ(label.GetColor(), Color::Hex(0x1A1A1A));
    styled.SetColorGroup(StyledColorGroup(7));
    EXPECT_EQ(label.GetColor(), Color::Hex(0xFF00FF));
}

}  // namespace
}  // namespace Tindra
