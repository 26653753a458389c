/*
 * Plays whole levels of the pet-finding scene through taps, drags, wheel turns and key presses,
 * then checks what the player sees, what is saved and what is reported. A test writes the progress
 * it needs, launches and enters the level, acts at world points or on named objects, and moves
 * time on by hand, so animations and popups end when the test says. Results are read back through
 * the scene's services, the saved progress and the recorded analytics. Progress, tokens and config
 * overrides have to be in place before the scene is entered, since the level takes its state from
 * them on entry.
 */
#include "data/configs/game_configs_accessor.h"
#include "engine/audio/audio.h"
#include "engine/core/message_broker.h"
#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "frame/ids/game_object_id_service.h"
#include "game/critterhunt/ads/banner_service.h"
#include "game/critterhunt/camera/camera_behavior.h"
#include "game/critterhunt/common/hog_object_ids.h"
#include "game/critterhunt/level/booster_handler.h"
#include "game/critterhunt/level/boosters_service.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/level/player_health_model.h"
#include "support/hog_scene_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct HogSceneTest : HogSceneFixture {
    // Both texts are JSON objects, one for the level's saved state and one for the tutorial flags.
    // They are written before Launch and Enter so that the level opens with them:
    // {"MissedClicks":1} on level 1 gives a health of 1 instead of 2.
    void Play(int levelIndex, std::string_view level = "{}", std::string_view flags = "{}") {
        SaveProgress(levelIndex, level, flags);
        Launch();
        Enter();
    }

    static int Found() { return Service<ILevelModel>().CollectedItemsCount().Value(); }
    static int Health() { return Service<IPlayerHealthModel>().Health().Value(); }
    // Also read once the level has been left, when the tests are back on the main screen.
    static int DailyCount() {
        return DI::Get<IHogDailyManager>()->HogDailyModel()->CurrentItemsCount.Value();
    }
    static bool TakesTaps() { return !Runtime::Current().Get<EventSystem>().IsSuspended(); }
    static Object& Pet(int id) {
        Object* pet = Service<IGameObjectIdService>().TryGet(HogObjectIds::Pet(id));
        // An unknown id ends the test with the id in its message instead of a null dereference.
        if (!pet) throw std::runtime_error("The level has no pet " + std::to_string(id));
        return *pet;
    }

    // Misses until no health is left. From a full health of 2 that takes three taps, the first
    // being free. The limit of five ends the loop if health never falls, and the check for the
    // popup then fails. That ASSERT returns from this helper only, so the calling test goes on.
    static void Lose() {
        for (int tap = 0; tap < 5 && Health() > 0; ++tap) {
            TapWorld(cEmptyGround);
            // Misses in quick succession can cost a single health between them, so each tap gets
            // its own three seconds.
            Advance(3s);
        }
        ASSERT_TRUE(Shown("LosePopup"));
    }
};

TEST_F(HogSceneTest, AWinIsSavedReportedAndCountedOnce) {
    auto& analytics = RecordAnalytics();
    // Only pet 0 exists among the saved ids. 77 and -1 must be dropped, or the widget would not
    // show "1 / 5".
    Play(0, R"({"FoundPetIds":[0,77,-1]})");
    EXPECT_EQ(TextAt(HogObjectIds::cProgressWidget), "1 / 5");
    EXPECT_TRUE(Runtime::Current().Get<Audio>().IsPlaying({"Hog/Sounds/music"}));

    // Pet 1 is tapped twice and must count once. With pet 0 from the save, ids 1 to 4 complete the
    // five.
    for (const int id : {1, 1, 2, 3, 4}) FindPet(id);
    // The next level is already saved at the last find, before any time has passed and before the
    // popup is up.
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 1);
    EXPECT_TRUE(Progress().PlayerProgressData().HogTutorialProgressData.Flags.contains("MainTutorial"));
    Advance(1.2s);
    SaveShot("hog_win");
    Advance(2s);
    EXPECT_TRUE(Shown("WinPopup"));
    EXPECT_FALSE(TakesTaps());

    ASSERT_TRUE(ReachesMainScreen());
    EXPECT_TRUE(TakesTaps());
    EXPECT_FALSE(Runtime::Current().Get<Audio>().IsPlaying({"Hog/Sounds/music"}));
    EXPECT_EQ(DI::Get<ISceneController>()->GetPayloads().Get<std::string>(PayloadKeys::cLoadSource),
              "hog_source");
    // Four and not five: pet 0 came from the save, and the second tap on pet 1 was no find. The
    // level_end event below still tells all five as found.
    EXPECT_EQ(DailyCount(), 4);
    EXPECT_EQ(analytics.Texts("level_progress_hog").size(), 4);
    EXPECT_THAT(analytics.Texts("level_end_hog"),
                ElementsAre("level_end_hog level_name=meadow screen_id=tab success=True level_objects=5 "
                            "level_objects_found=5 level_count=1"));
}

TEST_F(HogSceneTest, LeavingCountsOnceAndNotDuringASceneChange) {
    auto& analytics = RecordAnalytics();
    Play(1);
    FindPet(0);
    auto& hud = *Stage::Root().FindInChildren<GameplayHud>();
    // While the scene controller reports a reload, a tap on the button must neither leave nor add
    // to the daily count.
    DI::Get<ISceneController>()->SetIsReloading(true);
    TapShown(HogObjectIds::cLeaveButton);
    DI::Get<ISceneController>()->SetIsReloading(false);
    EXPECT_EQ(DailyCount(), 0);

    // Three requests to leave arrive by different ways before the scene has changed. Only the
    // first may count, so the daily count is 1 and there is a single level_end event.
    TapShown(HogObjectIds::cLeaveButton);
    hud.MoveToMeta();
    Service<ILevelManager>().ReturnToMeta();
    ASSERT_TRUE(ReachesMainScreen());
    EXPECT_EQ(DailyCount(), 1);
    EXPECT_THAT(analytics.Texts("level_end_hog"), ElementsAre(HasSubstr("success=False")));

    // Leaving has kept the find: the pet is counted again on entry, and its "Found" child is
    // active without a new tap.
    Enter();
    EXPECT_EQ(Found(), 1);
    EXPECT_TRUE(Pet(0).FindChild("Found")->IsActive());
}

TEST_F(HogSceneTest, TheBackKeyLeavesOnlyWhenTheButtonCouldBeTapped) {
    Play(1, R"({"MissedClicks": 1})");
    // Leaving is recognised by CanReturnToMeta turning false, as a return that has begun cannot be
    // asked for again. The last call in this test is therefore the one that may succeed.
    const auto isLeftByBack = [] {
        PressBack();
        Advance(0.1s);
        return !Service<ILevelManager>().CanReturnToMeta();
    };

    // With clicks narrowed to one pet the leave button cannot be tapped, so the key must do
    // nothing either.
    Service<IUIInputSystem>().BlockAllClicksExcept(Pet(0));
    EXPECT_FALSE(isLeftByBack());
    Service<IUIInputSystem>().UnblockAllClicks();

    // One miss is saved, so health is 1. The first tap is the free miss and the second takes the
    // last health, after which the key must not leave the lost level.
    TapWorld(cEmptyGround);
    TapWorld(cEmptyGround);
    Advance(1s);
    EXPECT_FALSE(isLeftByBack());

    TapShown("Restart");
    Advance(3s);
    EXPECT_TRUE(isLeftByBack());
}

TEST_F(HogSceneTest, ALevelThatCannotBePlayedLeadsBackToTheMainScreen) {
    Launch();
    const char* key = PayloadKeys::cLevelId;
    // The payloads have no level id, an id of the wrong type, and the numbers 9, 2 and 3. Each
    // must log exactly one error, return to the main screen and leave input open. The log is
    // cleared in each round so that errors don't add up.
    for (const Payloads& payloads :
         {Payloads{}, Payloads{{key, "one"}}, Payloads{{key, 9}}, Payloads{{key, 2}}, Payloads{{key, 3}}}) {
        log.Clear();
        Navigate(payloads);
        ASSERT_TRUE(ReachesMainScreen());
        EXPECT_TRUE(TakesTaps());
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1);
    }
}

TEST_F(HogSceneTest, MissesCostHealthByTheRules) {
    // Set before the level opens, because the slips below are measured in screen pixels.
    Screen::Current().SetSize({1080, 2400});
    Play(1);
    // A press at a world point that is released the given number of pixels to the right.
    const auto slip = [](Vec2 world, float pixels) {
        Pointer().Drag(OnScreen(world), OnScreen(world) + Vec2(pixels, 0), 1);
    };

    TapWorld(cEmptyGround);
    // On a pet, a slip of 49 pixels still counts as a tap and one of 51 does not. On empty ground
    // the border is tighter: 9 is a tap and 11 a drag.
    slip(cPets[0], 51);
    EXPECT_EQ(Found(), 0);
    slip(cPets[0], 49);
    EXPECT_EQ(Found(), 1);
    TapWorld(cEmptyGround);
    slip(cEmptyGround, 11);
    EXPECT_EQ(Health(), 2) << "a find gives the free miss back, and a drag is none";

    // The free miss was used up after the find, so this one takes health from 2 to 1. The tap that
    // follows at once takes nothing more, which is why one missed click is saved and not two.
    slip(cEmptyGround, 9);
    TapWorld(cEmptyGround);
    EXPECT_EQ(TextAt(HogObjectIds::cHealthWidget), "1");
    EXPECT_EQ(Progress().GetLevelProgressData().MissedClicks, 1);
    Advance(0.5s);
    SaveShot("hog_miss");
    EXPECT_TRUE(Stage::Root().FindInChildren<MissClickVfx>());
    Advance(2.5s);
    EXPECT_FALSE(Stage::Root().FindInChildren<MissClickVfx>());

    // Three seconds after the last loss a miss costs again, and a tap on a pet that is already
    // found is a miss: 1 becomes 0.
    TapWorld(cPets[0]);
    EXPECT_EQ(Health(), 0) << "a found pet is ground";
}

TEST_F(HogSceneTest, EndlessHealthAndBoostersCostNothing) {
    GiveTokens(TokenIds::cHint, 2);
    Play(0);
    // Read after the level has opened, so the comparison covers the use of the hint alone.
    const auto hints = Profiles().GetTokenCount(TokenIds::cHint);
    for (int tap = 0; tap < 3; ++tap) TapWorld(cEmptyGround);
    TapShown(HogObjectIds::cHintButton);
    Advance(1s);

    EXPECT_EQ(Progress().GetLevelProgressData().MissedClicks, 0);
    EXPECT_EQ(Progress().GetLevelProgressData().HighlightedPetIds.size(), 1);
    EXPECT_EQ(Profiles().GetTokenCount(TokenIds::cHint), hints);
    EXPECT_TRUE(Shown("Infinite"));
    SaveShot("hog_endless");
}

TEST_F(HogSceneTest, AReviveKeepsThePetsAndARestartClearsThem) {
    // The saved miss is taken off the full health of 2.
    Play(1, R"({"MissedClicks":1})");
    EXPECT_EQ(Health(), 1);
    FindPet(0);
    Lose();
    SaveShot("hog_lose");
    // Neither a tap just beside pet 1 nor one on pet 3 may reach the level behind the popup.
    TapWorld(cPets[1] + Vec2(0, 0.1f));
    FindPet(3);
    EXPECT_EQ(Found(), 1) << "the popup blocks taps";

    platform.ads.rewarded.viewer = FakeFullScreenAds::Viewer::WatchesToTheEnd;
    TapShown("Revive");
    Advance(3s);
    EXPECT_EQ(Health(), 2);
    EXPECT_EQ(Found(), 1);
    EXPECT_EQ(Progress().GetLevelProgressData().MissedClicks, 0);

    // Giving up the ad halfway has the same outcome as choosing a restart: no pets, full health
    // and a working hint button. Each round finds pet 1 first, so there is progress to lose.
    for (const char* choice : {"Restart", "Revive"}) {
        platform.ads.rewarded.viewer = FakeFullScreenAds::Viewer::ClosesEarly;
        FindPet(1);
        Lose();
        TapShown(choice);
        Advance(4s);
        EXPECT_EQ(TextAt(HogObjectIds::cProgressWidget), "0 / 5") << choice;
        EXPECT_EQ(Health(), 2);
        EXPECT_FALSE(Pet(1).FindChild("Found")->IsActive());
        EXPECT_TRUE(Service<IGameObjectIdService>().TryGet(HogObjectIds::cHintButton));
    }
}

TEST_F(HogSceneTest, TheRightToSkipAdsRevivesAtOnce) {
    GiveTokens(TokenIds::cNoRewardedAds, 1);
    // Two saved misses use up the whole health of 2. The level can't be resumed in that state, so
    // its saved find is dropped too.
    Play(1, R"({"MissedClicks":2,"FoundPetIds":[1]})");
    EXPECT_EQ(Found(), 0) << "a level that was left lost starts afresh";
    Lose();
    EXPECT_EQ(TextAt("Revive"), "Refill for free");
    // No time passes between the tap and the check, so the refill can't be waiting for an ad.
    TapShown("Revive");
    EXPECT_EQ(Health(), 2);
}

TEST_F(HogSceneTest, TheCameraKeepsToTheLevelAndTapCirclesGrowWithTheZoom) {
    Play(1);
    CameraBehavior& camera = *CameraBehavior::OfMainCamera();
    const auto wheel = [](float notches) {
        Runtime::Current().Get<Input>().Push({.kind = InputEvent::Kind::Wheel,
                                              .position = Vec2(Screen::Current().Size()) / 2.0f,
                                              .wheel = {0, notches}});
        StepFrames(3);
    };
    EXPECT_FLOAT_EQ(camera.Zoom(), 13.5f);

    // Calls to disable are counted: after two of them, one EnableZoom leaves the wheel without
    // effect, and the second one frees it.
    camera.DisableZoom();
    camera.DisableZoom();
    camera.EnableZoom();
    wheel(-5);
    EXPECT_FLOAT_EQ(camera.Zoom(), 13.5f);
    camera.EnableZoom();
    wheel(-5);
    // The wheel stops at the outer limit of 15, where a pet's tap circle has a radius of 2. At the
    // inner limit of 1 the radius is 1.
    EXPECT_FLOAT_EQ(camera.Zoom(), 15);
    EXPECT_NEAR(Pet(0).Get<CircleCollider>().Radius(), 2, 1e-3);

    // More dragging than the level has room for, so the camera must stop at the corner (10, 15).
    for (int drag = 0; drag < 3; ++drag) Pointer().Drag({330, 700}, {30, 200});
    EXPECT_EQ(camera.GetTransform().Position(), Vec2(10, 15));
    for (int turn = 0; turn < 3; ++turn) wheel(8);
    EXPECT_FLOAT_EQ(camera.Zoom(), 1);
    EXPECT_NEAR(Pet(0).Get<CircleCollider>().Radius(), 1, 1e-3);
}

TEST_F(HogSceneTest, TheInputGateNestsAndCanNarrowToOnePet) {
    Play(1);
    auto& gate = Service<IUIInputSystem>();
    // Enabling an open gate must not be saved up. The blocks then run 0, 1, 2, 1, so the tap on
    // pet 0 is lost. If this call counted as credit, the gate would already be open for that tap.
    gate.EnableInput();
    gate.DisableInput();
    gate.DisableInput();
    gate.EnableInput();
    TapWorld(cPets[0]);
    gate.EnableInput();
    gate.BlockAllClicksExcept(Pet(1));
    // All three pets are tapped, but only pet 1 is let through.
    for (const int id : {0, 1, 2}) TapWorld(cPets[id]);
    EXPECT_THAT(Progress().GetLevelProgressData().FoundPetIds, ElementsAre(1));

    gate.UnblockAllClicks();
    TapWorld(cPets[2]);
    EXPECT_EQ(Found(), 2);
}

TEST_F(HogSceneTest, AHintFliesToAPetAndIsPaidForOnceOrByAnAd) {
    GiveTokens(TokenIds::cHint, 1);
    Play(1, R"({"FoundPetIds":[0,1,2]})");
    // Declared before the subscription that writes to it, so it is destroyed after it.
    std::vector<HintUsedMsg> used;
    const auto listening =
        Service<MessageBroker>().Subscribe<HintUsedMsg>([&](const HintUsedMsg& use) { used.push_back(use); });
    auto& boosters = Service<IBoostersService>();
    boosters.AddBooster(BoosterIds::cHint, 1);

    TapShown(HogObjectIds::cHintButton);
    EXPECT_FALSE(TakesTaps());
    // A second use while the first is still running. It must end without a hint of its own: one
    // message arrives, the token is spent and the added booster is left.
    Await(boosters.UseBooster(BoosterIds::cHint, BoosterCosts::cRegular));
    Advance(1.2s);
    SaveShot("hog_hint");
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(boosters[BoosterIds::cHint].Value(), 1);
    EXPECT_EQ(Profiles().GetTokenCount(TokenIds::cHint), 0);
    // The camera has come to rest on the pet that the message names.
    EXPECT_EQ(Camera::Main()->GetTransform().Position(), cPets[used[0].ItemId]);
    EXPECT_TRUE(Pet(used[0].ItemId).FindChild("Highlight")->IsActive());

    boosters.RemoveBooster(BoosterIds::cHint, 1);
    EXPECT_TRUE(Shown("Ad"));
    // Pets 3 and 4 are the only ones not found, and one of them has its hint. An ad closed early
    // gives nothing, the next one pays for the last hint, and the third tap has no pet left, so
    // two ads are shown for three taps.
    for (const auto viewer :
         {FakeFullScreenAds::Viewer::ClosesEarly, FakeFullScreenAds::Viewer::WatchesToTheEnd,
          FakeFullScreenAds::Viewer::WatchesToTheEnd}) {
        platform.ads.rewarded.viewer = viewer;
        TapShown(HogObjectIds::cHintButton);
        Advance(4s);
    }
    ASSERT_EQ(used.size(), 2);
    EXPECT_EQ(used[1].BoosterCost, "Ads");
    EXPECT_EQ(platform.ads.rewarded.shows.size(), 2) << "with no pet left to hint at, no ad is offered";
}

TEST_F(HogSceneTest, InputComesBackWhenABoosterFails) {
    struct Failing final : BoosterHandlerBase {
        explicit Failing(IUIInputSystem& gate) : BoosterHandlerBase(gate) {}
        std::string BoosterId() const override { return "Failing"; }
        bool CanUse() override { return true; }
        Task<> HandleBooster(std::string) override {
            // The failure comes after a suspension, so it travels through the awaited task and not
            // out of the plain call.
            co_await NextFrame();
            throw std::runtime_error("failed");
        }
    };
    Play(1);
    Failing handler(Service<IUIInputSystem>());
    EXPECT_THROW(Await(handler.UseBooster("")), std::runtime_error);
    // The base class has to undo its block and its busy mark on the way out of an exception too,
    // or the level would stay deaf to taps.
    EXPECT_TRUE(TakesTaps());
    EXPECT_FALSE(handler.IsBusy());
}

TEST_F(HogSceneTest, BonesFindThePetsInViewOfAnUntouchedLevel) {
    GiveTokens(TokenIds::cBone, 7);
    // Both tutorials are marked as done, so no explanation stands between entry and the throw.
    SaveProgress(1, "{}", R"({"MainTutorial":true,"BoneTutorial":true})");
    Launch();
    Navigate({{PayloadKeys::cLevelId, 1}});
    ASSERT_TRUE(StepUntil([] { return Found() == 3; }));
    Advance(0.3s);
    SaveShot("hog_bones");

    ASSERT_TRUE(StepUntil(TakesTaps));
    const auto items = Service<ILevelModel>().Items().first(3);
    // Looks for a pet that counts as found in the model but isn't shown so yet, because its bone
    // is still in the air.
    const auto last =
        std::ranges::find_if(items, [](const auto& item) { return !item->IsDisplayedFound().Value(); });
    ASSERT_NE(last, items.end());
    TapWorld(cPets[(*last)->Id()]);
    EXPECT_EQ(Found(), 3) << "a pet that a bone is flying at is found already";

    Vec2 landing;
    // Notes the bone's place in each frame until it is gone. The last one noted must lie within 5
    // pixels of the pet.
    while (const Object* flying = Shown("FlyingBone")) {
        landing = flying->FindChild("Bone")->GetTransform().Position();
        StepFrames();
    }
    EXPECT_LT(glm::distance(landing, OnScreen(cPets[(*last)->Id()])), 5);
    EXPECT_FALSE(Shown(HogObjectIds::cBoneWidget));
    EXPECT_THAT(Progress().GetLevelProgressData().FoundPetIds, ElementsAre(0, 1, 2));

    Enter();
    // Three of the seven bones were thrown on the first entry, and entering again throws none.
    EXPECT_EQ(Profiles().GetTokenCount(TokenIds::cBone), 4) << "a resumed level gets none";
}

TEST_F(HogSceneTest, PraiseComesEverySoManyTaps) {
    OverrideConstant("hog_reward_label_config", R"({"Periodicity": 2})");
    Play(1);
    std::vector<std::string> words;
    // With a period of 2 the second and fourth finds are praised. The order of ids is mixed to
    // show that the number of finds decides, not the id. Each find is read after half a second,
    // and the rest of the two seconds lets a label go before the next.
    for (const int id : {3, 4, 1, 2}) {
        FindPet(id);
        Advance(0.5s);
        if (id == 2) SaveShot("hog_praise");
        const auto* label = Stage::Root().FindInChildren<RewardLabelItem>();
        words.push_back(label ? label->GetObject().FindInChildren<Text>()->GetText() : "");
        Advance(1.5s);
    }
    EXPECT_THAT(words, ElementsAre("", testing::EndsWith("!"), "", testing::EndsWith("!")));
    EXPECT_NE(words[1], words[3]);
}

TEST_F(HogSceneTest, TheBannerShowsFromTheSecondLevelOnAndNeverAfterItIsHidden) {
    Launch();
    bool isShown = false;
    const auto watching = DI::Get<IAdvertisementManager>()->OnBannerVisibilityChanged.Subscribe(
        [&](bool is, float) { isShown = is; });
    // Puts a banner up on the main screen first, so that entering the first level has one to take
    // down.
    DI::Get<IAdvertisementManager>()->TryShowBanner({"banner_meta", [](const auto&, bool) { return true; },
                                                     GameConfigsAccessor::Instance()->ConfigBannerAdsTypes()},
                                                    false);
    ASSERT_TRUE(isShown);
    Enter();
    EXPECT_FALSE(isShown);
    const float lowHint = Seen(HogObjectIds::cHintButton).GetTransform().Position().y;

    Progress().NextLevel();
    Enter();
    EXPECT_TRUE(isShown);
    // The banner takes room at the bottom, so the hint button must stand higher than it did
    // without one.
    EXPECT_GT(Seen(HogObjectIds::cHintButton).GetTransform().Position().y, lowHint);

    auto& banner = Service<IBannerService>();
    banner.HideBanner();
    DI::Get<IAdvertisementManager>()->DestroyBanner();
    StepFrames(2);
    // Both requests come while there is no banner to show. One HideBanner must cancel them
    // together, so the banner prepared afterwards stays hidden.
    banner.ShowBanner();
    banner.ShowBanner();
    banner.HideBanner();
    DI::Get<IAdvertisementManager>()->PrepareBanner();
    Advance(1s);
    EXPECT_FALSE(isShown);
}

}  // namespace
