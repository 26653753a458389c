/*
 * Restarts the running game from its different scenes and at awkward moments, and checks that the
 * old services are released while the player's tokens stay. The fixture's constructor brings the
 * game up to the main scene. Tests then move to another scene if needed, fire the reload signal
 * and wait for the main scene to return. Afterwards the game is closed and an error anywhere in
 * the log fails the test, so a restart that merely looks right is not enough.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/net/folder_http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/signals/reload_meta_signal.h"
#include "game/catalogue/matches_provider.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/main_screen/meta_controller_interface.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/view_manager.h"
#include "support/built_content.h"
#include "support/data/online_fixture.h"
#include "support/data/player_data.h"
#include "support/frame_fixture.h"
#include "support/frames.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace Testing;

// The game as it ships, with every feature and scene: offline, and against the local server.
struct RestartTest : testing::TestWithParam<bool> {
    RestartTest() {
        if (GetParam()) TestServer::Connect(platform);
        // Comes after Connect() because the folder client is handed the HTTP client that is in
        // place at this moment. The runtime and the game follow once the platform is complete.
        platform.adapters.Install<IHttpClient, FolderHttpClient>("builtin://content/", BuiltContent(),
                                                                 Platform::Get<IHttpClient>());
        runtime.emplace(platform, BuiltContent());
        server.ServeEveryFrame();
        game.emplace(GameOptions{GetParam() ? std::optional(server.Address()) : std::nullopt});
        StepFrames();
        AwaitScene(cSceneMeta);
    }

    void TearDown() override {
        // The game goes first so that errors logged during its shutdown are counted too.
        game.reset();
        EXPECT_THAT(log.Messages(LogLevel::Error), testing::IsEmpty());
        EXPECT_THAT(log.Messages(LogLevel::Fatal), testing::IsEmpty());
        // Looked for by its text, since a service registered twice need not be logged as an error.
        EXPECT_FALSE(log.Contains("Adding duplicate"));
    }

    static void AwaitScene(const char* name) {
        // The name alone would not do: a restart from the main scene leads back to the same name,
        // so the transition must be over as well.
        ASSERT_TRUE(Eventually([&] {
            return Scenes::Current().ActiveName() == name && !DI::Get<ISceneController>()->IsInTransition();
        })) << name;
    }
    static void Restart() { DI::Get<ISignalTower>()->FireSignal(ReloadMetaSignal{}); }
    static std::uint32_t Hints() { return DI::Get<IProfilesManager>()->GetTokenCount("cons_hint"); }
    static void OpenPicture() {
        const auto picture =
            DI::Get<IAppDataProvider>()->Matches()->GetMatchViewDataForKey(PictureId("plain"));
        DI::Get<IMetaController>()->StartMatchPaint(picture, {}, nullptr);
    }
    static std::vector<std::string> TopObjects() {
        std::vector<std::string> names;
        for (const Object* object : Stage::Root().Children()) names.push_back(object->Name());
        // Sorted so that lists from before and after a restart can be compared whatever order the
        // objects were added in.
        std::ranges::sort(names);
        return names;
    }

    // Members are destroyed from the last to the first: the game before its runtime, both before
    // the platform and server, and the log at the end.
    LogCapture log;
    TestServer server;
    FakePlatform platform;
    std::optional<TestRuntime> runtime;
    std::optional<Game> game;
};

TEST_P(RestartTest, FromEverySceneItReleasesTheOldServicesAndKeepsThePlayersData) {
    const auto restartAndCheck = [] {
        // Weak pointers do not keep the services alive, so they expire just when the restart has
        // let go of the last owner.
        const std::weak_ptr profiles = DI::GetShared<IProfilesManager>();
        const std::weak_ptr pictures = DI::GetShared<IAppDataProvider>();
        const std::weak_ptr online = DI::GetShared<IOnline>();
        // Makes the wallet differ from a freshly granted one, so that an equal count afterwards
        // has to come from kept data.
        GiveTokens("cons_hint", 1);
        const std::uint32_t hints = Hints();
        Restart();
        AwaitScene(cSceneMeta);
        EXPECT_TRUE(profiles.expired());
        EXPECT_TRUE(pictures.expired());
        EXPECT_TRUE(online.expired());
        EXPECT_EQ(Hints(), hints);
        // A restart must not count as another session.
        EXPECT_EQ(CurrentAppData().SessionsCount(), 1);
    };
    restartAndCheck();
    // Taken after a first restart, so that it is compared with a stage that has been through the
    // same. An object left over from the picture or the hunt would make the lists differ.
    const auto objects = TopObjects();

    OpenPicture();
    AwaitScene(cSceneCore);
    restartAndCheck();

    DI::Get<IMetaController>()->NavigateToCritterHunt();
    AwaitScene(cSceneHog);
    restartAndCheck();
    EXPECT_EQ(TopObjects(), objects);
}

TEST_P(RestartTest, AnotherMayCancelItAtAnyMomentAndSoMayQuitting) {
    const std::uint32_t hints = Hints();
    // The next restart is fired after this many frames of the previous one, wherever that has got
    // to. The condition counts its own checks: with 1 it holds on the second check.
    for (const int frames : {1, 16, 17, 18, 19, 20, 22, 25, 30, 50, 57, 60, 70}) {
        Restart();
        int stepped = 0;
        ASSERT_TRUE(Eventually([&] { return ++stepped > frames; }));
    }
    AwaitScene(cSceneMeta);
    EXPECT_EQ(Hints(), hints);

    OpenPicture();
    AwaitScene(cSceneCore);
    Restart();
    // First the old service must go, then a new one must appear. The test ends right there, so
    // TearDown() quits the game in the middle of the restart.
    ASSERT_TRUE(Eventually([] { return !DI::Has<IOnline>(); }));
    ASSERT_TRUE(Eventually([] { return DI::Has<IOnline>(); }));
}

// As when the win screen's Restart is tapped just as the game comes back after a long absence.
TEST_P(RestartTest, APicturesRestartGivesWayToOneOfTheWholeGame) {
    OpenPicture();
    AwaitScene(cSceneCore);
    Restart();
    // Gives the restart time to get under way, so that the reload of the picture comes second and
    // must lose to it.
    StepFrames();
    CoreController::ReloadCore();
    AwaitScene(cSceneMeta);
}

// The first picture's reward, queued behind another popup, is paid as the game goes down for the restart.
TEST_P(RestartTest, PaysAPicturesRewardThatIsStillQueued) {
    OpenPicture();
    AwaitScene(cSceneCore);
    // Read before the picture is finished, so that a reward paid at any later point shows as an
    // increase.
    const std::uint32_t hints = Hints();
    ViewManager::Instance()->QueueView({.viewName = ViewData::Rewards, .value = SimpleRewardData{}});
    EaselController& easel = CoreController::Instance()->Easel();
    // Painting what is still unpainted completes the picture, whose reward then has to wait behind
    // the view queued above.
    for (const FragmentData& fragment : easel.Fragments())
        if (!fragment.IsPainted) easel.Paint(fragment, {0, 0}, false, true);
    Advance(6s);
    Restart();
    AwaitScene(cSceneMeta);
    EXPECT_GT(Hints(), hints);
    EXPECT_TRUE(DI::Get<IProfilesManager>()->IsTutorialRewardGotten());
}

INSTANTIATE_TEST_SUITE_P(, RestartTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

}  // namespace
}  // namespace Tindra
