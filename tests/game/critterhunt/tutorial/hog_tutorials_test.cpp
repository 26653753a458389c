/*
 * Runs the scene's tutorials as a player meets them: the welcome and camera lessons on the first
 * level, and the explanations of bones and hearts on the next. Tutorials are switched on when the
 * fixture is built, and Play then fixes the number of bones and enters the level, since that
 * number decides whether bones are explained. Single tutorial actions can also be run from JSON,
 * and DragsAndZooms shows whether the camera obeys the player at that moment.
 */
#include <gmock/gmock.h>

#include "engine/input/event_system.h"
#include "game/critterhunt/camera/camera_behavior.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/tutorial/additional_tutorial_registrations.h"
#include "game/shared/inventory/token_ids.h"
#include "support/hog_scene_fixture.h"
#include "ui/tutorial/tutorial_factory.h"
#include "ui/tutorial/tutorial_service_interface.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::IsEmpty;

namespace {

struct HogTutorialsTest : HogSceneFixture {
    HogTutorialsTest() { OverrideConstant("is_hog_tutorial_enabled", "1"); }

    void Play(int levelIndex, int bones) {
        // Tops the player up to an exact total: with 7 wanted and 2 held, 5 are given.
        GiveTokens(TokenIds::cBone, bones - Profiles().GetTokenCount(TokenIds::cBone));
        SaveProgress(levelIndex);
        Launch();
        Enter();
    }

    // Runs the actions as a step of their own.
    Task<> Run(std::string_view actions) {
        script = Service<ITutorialFactory>().Create(
            HogTutorialKinds().Parse("Test", fmt::format(R"({{"Steps": [{{"Actions": [{}]}}]}})", actions)));
        return script->Steps().front()->RunStep({});
    }

    static int Found() { return Service<ILevelModel>().CollectedItemsCount().Value(); }
    static bool TakesTaps() { return !Runtime::Current().Get<EventSystem>().IsSuspended(); }

    static void TapAndWait(Vec2 world) {
        TapWorld(world);
        Advance(4s);
    }

    // Tries a drag and then one notch of the wheel, and tells for each whether the camera changed.
    // The attempt is real, so an unblocked camera is left moved and zoomed.
    static std::pair<bool, bool> DragsAndZooms() {
        const Camera& camera = *Camera::Main();
        const Vec2 position = camera.GetTransform().Position();
        Pointer().Drag({200, 300}, {190, 340});
        const bool drags = camera.GetTransform().Position() != position;
        const float zoom = camera.OrthographicSize();
        Runtime::Current().Get<Input>().Push(
            {.kind = InputEvent::Kind::Wheel, .position = {200, 300}, .wheel = {0, 1}});
        StepFrames(2);
        return {drags, camera.OrthographicSize() != zoom};
    }

    ITutorialFactory::Script script;
};

TEST_F(HogTutorialsTest, APlayerWhoFindsPetsInsteadIsLetOffTheCameraLessons) {
    Play(0, 3);
    ASSERT_TRUE(Shown("Welcome"));
    // This tap lands on a pet but only closes the card. The next one is on pet 1, which is still
    // blocked.
    TapAndWait(cPets[0]);
    TapAndWait(cPets[1]);
    EXPECT_EQ(Found(), 0) << "one tap closed the card, and only the first pet is open";
    EXPECT_EQ(DragsAndZooms(), std::pair(false, false));

    TapAndWait(cPets[0]);
    EXPECT_TRUE(Shown("SwipeHint"));
    // Finding pets instead of swiping must take away the hints of both camera lessons.
    for (const int id : {1, 2, 3}) FindPet(id);
    Advance(3s);
    EXPECT_FALSE(Shown("SwipeHint") || Shown("PinchHint"));
    TapShown("HintButton");
    Advance(3s);
    EXPECT_FALSE(Service<ITutorialService>().IsMainTutorialCompleted());

    FindPet(4);
    Advance(1s);
    EXPECT_FALSE(Shown("TutorialMasterPopup"));
    EXPECT_TRUE(ReachesMainScreen());
    // The first level throws no bones, so all three are still held.
    EXPECT_EQ(Profiles().GetTokenCount(TokenIds::cBone), 3);
    EXPECT_THAT(log.Messages(LogLevel::Error), IsEmpty());
}

TEST_F(HogTutorialsTest, BonesAreExplainedAndThenThrownOnce) {
    Play(1, 7);
    ASSERT_TRUE(Shown("tutorial_bones_title"));
    EXPECT_EQ(Found(), 0);
    // Closes the explanation. Only then are three of the seven bones thrown.
    TapAndWait(cEmptyGround);
    ASSERT_TRUE(StepUntil(TakesTaps));
    EXPECT_EQ(Found(), 3);
    EXPECT_EQ(Profiles().GetTokenCount(TokenIds::cBone), 4);
    EXPECT_FALSE(Shown("BoneWidget"));
    EXPECT_EQ(DragsAndZooms(), std::pair(true, true));
}

TEST_F(HogTutorialsTest, HeartsAreExplainedAtTheFirstOneLost) {
    Play(1, 0);
    ASSERT_TRUE(TakesTaps()) << "without bones there is nothing to explain";
    TapAndWait(cEmptyGround);
    EXPECT_FALSE(Shown("TutorialPopup")) << "that miss was free";
    TapAndWait(cEmptyGround);
    ASSERT_TRUE(Shown("Hearts"));
    // Closes the card and must not count as a miss, so health stays at 1.
    TapAndWait(cEmptyGround);
    EXPECT_EQ(Service<IPlayerHealthModel>().Health().Value(), 1);

    // Health is full again, so the next miss is another loss from 2 to 1. The explanation must not
    // return for it.
    Service<IPlayerHealthModel>().RestoreHealth();
    TapAndWait(cEmptyGround);
    EXPECT_EQ(Service<IPlayerHealthModel>().Health().Value(), 1);
    EXPECT_FALSE(Shown("TutorialPopup"));
}

TEST_F(HogTutorialsTest, TheModesOwnActionsHoldTheCameraAndWaitForTheirPet) {
    Play(1, 0);
    int pet = 0;
    // Each round waits for the second of two pets. In the first, finding pet 0 leaves the drag
    // blocked, and pet 1 ends the step and frees the camera. The second round does the same for
    // zoom with pets 2 and 3.
    for (const auto& [type, open] : {std::pair{"Drag", std::pair(false, true)}, {"Zoom", {true, false}}}) {
        auto run = Run(fmt::format(R"({{"Type": "DisableCameraInputConfig", "disableType": "{}"}},
                                      {{"Type": "WaitForItemFoundConfig", "itemId": {}}})",
                                   type, pet + 1));
        FindPet(pet++);
        EXPECT_EQ(DragsAndZooms(), open) << type;
        FindPet(pet++);
        EXPECT_TRUE(run.Succeeded());
        EXPECT_EQ(DragsAndZooms(), std::pair(true, true));
    }

    // A negative duration must still end the action, with the camera at its widest.
    Await(Run(R"({"Type": "ZoomOutActionConfig", "duration": -1})"));
    EXPECT_EQ(Camera::Main()->OrthographicSize(), CameraBehavior::OfMainCamera()->MaxZoom());
}

}  // namespace
