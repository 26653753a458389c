/*
 * Runs the real Game through start, restart, navigation, failure and quitting, with scripted
 * services and scenes that write each step into a journal. The fixture fills GameSetup, Launch
 * builds a runtime and a game from it, and Settle steps frames until the scene controller is at
 * rest. Tests then compare the journal with the expected order. Named steps can be delayed or made
 * to fail, which opens a window for interrupting the game at that point.
 */
#include "app/bootstrap/game_setup.h"
#include "app/game.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "frame/scenes/scene_controller.h"
#include "frame/signals/reload_meta_signal.h"
#include "frame/storage/app_storage.h"
#include "game/shared/loading/scene_transition.h"
#include "support/built_content.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/scripted_feature.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;

namespace {

// The real bootstrap over scripted features and scenes.
struct BootstrapTest : testing::Test {
    BootstrapTest() {
        setup.projectFeatures.services = {Scripted(journal, "online")};
        setup.scenes = {
            {cSceneEmpty, ScriptedScene(journal, cSceneEmpty, false)},
            {cSceneMeta, ScriptedScene(journal, cSceneMeta, true), {.services = {Scripted(journal, "meta")}}},
            {cSceneCore, ScriptedScene(journal, cSceneCore, true)}};
        setup.templates = {{SceneTransition::cPrefabName, BuildSceneTransition}};
        setup.applicationServices = {{
            .initialize = [this](Resolver&,
                                 CancellationToken token) { return journal.StepAsync("init pets", token); },
            .clear = [this](Resolver&) { journal.steps.push_back("clear pets"); },
        }};
        setup.trackers = {[] { return std::make_unique<RecordingTracker>(); }};
        setup.hooks.savePlayerData = [this](CancellationToken token) {
            return journal.StepAsync("save", token);
        };
    }

    void Launch(const GameOptions& options = {}) {
        // The old game has to go before emplace replaces the runtime it runs on. The platform is
        // left as it is, so preferences such as the session count carry over to the next launch.
        game.reset();
        runtime.emplace(platform, BuiltContent());
        game.emplace(options, setup);
        StepFrames();
    }

    void LaunchAndSettle() {
        Launch();
        Settle();
        // Take empties the journal, so counts and orders checked afterwards leave out the start
        // itself.
        journal.Take();
    }

    static ISceneController& Controller() { return *DI::Get<ISceneController>(); }
    // Only starts the restart, which then runs over the following frames; Settle waits for its
    // end.
    static void Restart() { DI::Get<ISignalTower>()->FireSignal(ReloadMetaSignal{}); }
    static void Settle() {
        ASSERT_TRUE(StepUntil([] { return !Controller().IsInTransition(); }));
        // The time added after the transition lets the covering screen disappear before a test
        // looks for it.
        Advance(0.7s);
    }
    static bool IsShown(std::string_view name) {
        const Object* object = Stage::Root().FindChild(name);
        // An object that is active itself but lies under an inactive parent does not count as
        // shown.
        return object && object->IsActiveInHierarchy();
    }

    // Members are destroyed in reverse order, so the game goes first, then its runtime, and the
    // journal last of those the scripted steps use. Moving the journal below the game would leave
    // steps recorded on shutdown with nothing to write to.
    LogCapture log;
    FakePlatform platform;
    Journal journal;
    GameSetup setup;
    std::optional<TestRuntime> runtime;
    std::optional<Game> game;
};

TEST_F(BootstrapTest, StartsBehindTheLoadingScreenAndCountsLaunches) {
    Launch();
    EXPECT_TRUE(IsShown("LoadingScreen") && Controller().IsInTransition());
    Settle();
    // Services of the project come first, then the application's, then those of the scene, and
    // only then is the scene built and started.
    EXPECT_THAT(journal.Take(), ElementsAre("create online", "init online", "init pets", "create meta",
                                            "init meta", "build SceneMeta", "start SceneMeta"));
    EXPECT_FALSE(IsShown("LoadingScreen") || IsShown("Transition"));
    EXPECT_EQ(Controller().GetPayloads().Get<std::string>("load_source"), "bootstrap_source");
    EXPECT_TRUE(CurrentAppData().IsFirstLaunch());
    EXPECT_EQ(AnalyticsManager::GetTracker<RecordingTracker>(), nullptr);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());

    // The first launch had no tracker. With this key stored, even as "0", the next one has it and
    // reports the loading step.
    AppStorage::Add(PlayerPrefsKeys::KeyGdprAccepted, "0");
    Launch();
    EXPECT_EQ(AppStorage::Get("sessionsCount", 0), 2);
    EXPECT_THAT(
        AnalyticsManager::GetTracker<RecordingTracker>()->Texts(),
        ElementsAre(
            "tech_loading footstep=game_init is_first_launch=0 sessions_count=2 is_internet_enabled=1"));
}

TEST_F(BootstrapTest, FollowsTheDeviceAndTheServerOption) {
    struct Case {
        int memory;
        const char* systemLanguage;
        int frameRate;
        const char* language;
    };
    // The frame rate changes between 3174 and 3175 megabytes. The system language is mapped, not
    // copied: "uk" gives RU, "ja" gives EN, and "vi" gives VI.
    for (const Case each : {Case{3174, "uk", 30, "RU"}, {3175, "ja", 60, "EN"}, {8192, "vi", 60, "VI"}}) {
        platform.device.facts.memoryMegabytes = each.memory;
        platform.device.facts.language = each.systemLanguage;
        Launch({.serverUrl = "http://127.0.0.1:9"});
        EXPECT_EQ(Runtime::Current().TargetFrameRate(), each.frameRate);
        EXPECT_EQ(CurrentAppData().Language(), each.language);
    }
    EXPECT_EQ(AppSettings::Instance().TransportType, eTransportTypes::Online);
    EXPECT_EQ(AppSinglePoint::Instance().NetworkFactory().ServerAddress(), "http://127.0.0.1:9");
}

TEST_F(BootstrapTest, OnlyAFirstLaunchOpensTheStartupPictureAndOnlyIfItExists) {
    setup.hooks.prepareStartupPicture = [](const std::string& id) {
        return id == "fox" ? std::optional(StartupPicture{.difficulty = 2, .updatedAt = 77}) : std::nullopt;
    };
    // Holds the start long enough for the game data and constants below to be put in place after
    // Launch, before the first scene is chosen.
    journal.delays["init online"] = 0.1s;
    const auto firstScene = [&](int earlierLaunches, const std::string& id) {
        // The launch adds one to this number, so 0 makes it a first launch and 1 a second.
        platform.preferences.SetInt("sessionsCount", earlierLaunches);
        Launch();
        LoadGameData();
        OverrideConstant("is_load_match_at_startup_enabled", "1");
        OverrideConstant("load_match_at_startup_id", id);
        Settle();
        return Scenes::Current().ActiveName();
    };
    EXPECT_EQ(firstScene(1, "fox"), cSceneMeta);
    EXPECT_EQ(firstScene(0, "missing"), cSceneMeta);
    EXPECT_EQ(firstScene(0, "fox"), cSceneCore);
    EXPECT_EQ(Controller().GetPayloads().Count(), 10u);
    // The 77 comes from updatedAt of the picture returned by the hook, so its data reaches the
    // match scene through the payloads.
    EXPECT_EQ(Controller().GetPayloads().Get<std::int64_t>("start_match_updated_at"), 77);
}

TEST_F(BootstrapTest, EachRestartTearsEverythingDownAndBuildsItAgain) {
    platform.preferences.SetInt("sessionsCount", 6);
    LaunchAndSettle();
    // Counted once the game has settled; a different number after a restart would mean that
    // objects were left behind or lost.
    const std::size_t objects = Stage::Root().ChildCount();
    for (int i = 0; i < 3; ++i) {
        Controller().SetPayloads({Payload{"stale", 1}});
        CurrentAppData().SetAdsLabel("stale");
        Restart();
        EXPECT_TRUE(IsShown("Transition"));
        Settle();
        // Saving comes before anything is taken down. The scene's services go before the
        // project's, the reverse of their creation, and the application's are cleared last; then
        // the order of a first start repeats.
        EXPECT_THAT(
            journal.Take(),
            ElementsAre("save", "clean SceneMeta", "build Empty", "destroy meta", "dispose meta",
                        "destroy online", "dispose online", "clear pets", "create online", "init online",
                        "init pets", "create meta", "init meta", "build SceneMeta", "start SceneMeta"));
        EXPECT_FALSE(IsShown("Transition") || Controller().GetPayloads().Contains("stale"));
        EXPECT_EQ(CurrentAppData().AdsLabel(), "");
        // The launch raised 6 to 7, and restarts don't count as launches.
        EXPECT_EQ(CurrentAppData().SessionsCount(), 7);
        EXPECT_EQ(Stage::Root().ChildCount(), objects);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(BootstrapTest, ARestartMayBeCancelledByAnotherAtAnyMoment) {
    LaunchAndSettle();
    // The delays stretch a restart over many frames, so that the second one, coming 0, 3, 6 and up
    // to 108 frames later, falls into different steps. In rounds with an odd number a third
    // follows at once.
    for (const char* step :
         {"clean SceneMeta", "destroy online", "init online", "init pets", "start SceneMeta"}) {
        journal.delays[step] = 0.1s;
    }
    for (int frames = 0; frames < 110; frames += 3) {
        SCOPED_TRACE(frames);
        Restart();
        StepFrames(frames);
        Restart();
        if (frames % 2) Restart();
        Settle();
        // A save may be recorded after the scene has started; in that case the step before it is
        // the one that counts.
        EXPECT_EQ(journal.steps.back() == "save" ? journal.steps.rbegin()[1] : journal.steps.back(),
                  "start SceneMeta");
        for (const std::string name : {"online", "meta"}) {
            // A round begins and ends with one live set of services, so each one created must be
            // matched by one destroyed, however many restarts were cut short.
            EXPECT_EQ(journal.Count("create " + name), journal.Count("destroy " + name));
        }
        EXPECT_FALSE(IsShown("Transition") || IsShown("FailureScreen"));
        journal.Take();
    }
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
}

TEST_F(BootstrapTest, ARestartWaitsForANavigationAndQuittingMayInterruptEither) {
    LaunchAndSettle();
    const auto navigation = Controller().NavigateToSceneAsync(cSceneCore);
    Advance(0.4s);
    // The navigation is still under way here. It has to succeed before the restart takes over and
    // leads back to the meta scene.
    Restart();
    Settle();
    EXPECT_TRUE(navigation.Succeeded());
    EXPECT_EQ(Scenes::Current().ActiveName(), cSceneMeta);

    // LaunchAndSettle destroys the game in the middle of the restart, and then of the navigation,
    // at four different moments. Neither may log an error.
    for (const Seconds time : {0.1s, 0.3s, 0.6s, 1.0s}) {
        Restart();
        Advance(time);
        LaunchAndSettle();
        static_cast<void>(Controller().NavigateToSceneAsync(cSceneCore));
        Advance(time);
        LaunchAndSettle();
    }
    EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
}

TEST_F(BootstrapTest, AFailureShowsAMessageInPlaceOfLoading) {
    const auto expectMessage = [&] {
        Advance(3s);
        EXPECT_TRUE(IsShown("FailureScreen") && !IsShown("LoadingScreen") && !IsShown("Transition"));
        // Cleared so that the next launch or restart can succeed.
        journal.failing.clear();
    };
    journal.failing = {"init online"};
    Launch();
    expectMessage();
    EXPECT_TRUE(log.Contains("init online failed"));
    Stage::Root().FindChild("Quit")->Get<Button>().OnClick.Raise();
    EXPECT_TRUE(Runtime::Current().QuitRequested());

    LaunchAndSettle();
    journal.failing = {"start SceneMeta"};
    Restart();
    expectMessage();
    // The failing step ran once and was not tried again. A new restart, fired from the message, is
    // what recovers the game.
    EXPECT_EQ(journal.Count("start SceneMeta"), 1);
    Restart();
    Settle();
    EXPECT_FALSE(IsShown("FailureScreen"));

    // With the services of the meta scene failing too, going back there can't rescue the failed
    // navigation, and the message must still appear.
    journal.failing = {"start SceneCore", "init meta"};
    static_cast<void>(Controller().NavigateToSceneAsync(cSceneCore));
    expectMessage();
}

TEST_F(BootstrapTest, NothingIsSavedUntilTheProjectContextIsInitialised) {
    // Pausing at 23.5 seconds falls before the services are ready, so nothing is saved. By 29.5
    // seconds they are, and two saves have come without a pause or quit asking for them.
    journal.delays["init online"] = 24s;
    Launch();
    Advance(23.5s);
    Runtime::Current().SetPaused(true);
    EXPECT_EQ(journal.Count("save"), 0);
    Runtime::Current().SetPaused(false);
    Advance(6s);
    EXPECT_EQ(journal.Count("save"), 2);

    Restart();
    // Drops what the restart has recorded so far. The 24-second delay applies again, so ten
    // seconds later the project is not yet initialised and destroying the game must save nothing.
    journal.Take();
    Advance(10s);
    game.reset();
    EXPECT_EQ(journal.Count("save"), 0);
}

TEST_F(BootstrapTest, PauseAndQuitSaveUnlessTheAccountHasChanged) {
    LaunchAndSettle();
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    // Pausing saves and resuming does not; quitting adds the second save.
    EXPECT_EQ(journal.Count("save"), 1);
    game.reset();
    EXPECT_EQ(journal.Count("save"), 2);

    LaunchAndSettle();
    // The data in memory was loaded for the earlier user. Neither the pause nor the restart may
    // save it under the new id; once the restart has settled, quitting saves again.
    CurrentAppData().SetUserID("another-account");
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    Restart();
    Settle();
    EXPECT_EQ(journal.Count("save"), 0);
    game.reset();
    EXPECT_EQ(journal.Count("save"), 1);
}

}  // namespace
