// The real start-up and services, on a device that keeps its data in files, with the local server at the
// other end.
#pragma once

#include <gmock/gmock.h>

#include "app/bootstrap/game_setup.h"
#include "app/game.h"
#include "config_common/config_initial_data.pb.h"
#include "config_game/config_constants.pb.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/ui/popup/popups.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "platform/desktop/encrypted_file_storage.h"
#include "support/built_content.h"
#include "support/data/online_fixture.h"
#include "support/ui_probe.h"

namespace Testing {

using namespace Engine;
using namespace Orvane;
using namespace Tindra;

// Three lifetimes matter here. Game and runtime last from one Launch() to the next, the platform
// and its files until UseNewDevice(), and the server for the whole test. A second Launch() is thus
// the same player opening the game again, with nothing carried over in memory.
struct StartUpTest : testing::Test {
    StartUpTest() { UseNewDevice(); }

    void UseNewDevice() {
        // Game and runtime use the platform and must be gone before it is destroyed.
        Quit();
        platform.reset();
        platform.emplace();
        const auto& data = platform->folders.data;
        // Both storages write into the platform's own data folder, so they survive a relaunch but
        // start empty on a new device.
        platform->adapters.Install<Platform::Preferences>(data / "preferences.db");
        platform->adapters.Install<Platform::IProtectedStorage, Platform::EncryptedFileStorage>(data);
    }

    void Quit() {
        // The game is built on the runtime and so has to go first. With nothing running, both
        // resets do nothing.
        game.reset();
        runtime.reset();
    }

    void Launch(eTransportTypes transport = eTransportTypes::Online) {
        Quit();
        // Cleared after Quit(), so that requests sent while the old game closes are not counted
        // for the new one.
        server.answered.clear();
        const bool isOnline = transport == eTransportTypes::Online;
        if (isOnline) TestServer::Connect(*platform);
        runtime.emplace(*platform, BuiltContent());
        server.ServeEveryFrame();
        GameSetup setup = MakeGameSetup();
        // The main scene's own popups and downloads would only be in the way.
        if (!hasRealMainScene)
            *std::ranges::find(setup.scenes, cSceneMeta, &SceneEntry::name) = {cSceneMeta, [](Object&) {}};
        // Records the events that PopupsOpened() reads. Each game gets its own, so popups of an
        // earlier launch are not counted.
        setup.trackers.push_back([] { return std::make_unique<RecordingTracker>(); });
        game.emplace(GameOptions{isOnline ? std::optional(server.Address()) : std::nullopt}, setup);
        StepFrames();
    }

    void Play(eTransportTypes transport = eTransportTypes::Online) {
        Launch(transport);
        AwaitMainScene();
    }

    static bool IsInMainScene() {
        return Scenes::Current().ActiveName() == cSceneMeta && !DI::Get<ISceneController>()->IsInTransition();
    }
    static void AwaitMainScene() { ASSERT_TRUE(Eventually(IsInMainScene)); }
    // Waits for at least this many answers since the launch. A test that needs an exact number has
    // to compare it separately, after a Wait() if later calls matter.
    void AwaitAnswers(const std::string& path, std::size_t count) {
        ASSERT_TRUE(Eventually([&] { return server.Count(path) >= count; })) << path;
    }
    // A span of game time, for an animation or to see that nothing more is asked, with the loopback server
    // answering in real time meanwhile.
    static void Wait(Seconds duration) {
        ASSERT_TRUE(Eventually([end = Time::Real() + duration] { return Time::Real() >= end; }));
    }

    // Reaches the concrete class behind the interface; the cast throws std::bad_cast if another
    // implementation is registered.
    static Online& Hub() { return dynamic_cast<Online&>(*DI::Get<IOnline>()); }
    static std::uint32_t Hints() { return DI::Get<IProfilesManager>()->GetTokenCount("cons_hint"); }
    static std::vector<std::string> PopupsOpened() {
        const auto* tracker = AnalyticsManager::GetTracker<RecordingTracker>();
        return tracker ? tracker->Texts("show_popup") : std::vector<std::string>();
    }
    // Expects this popup to be the first and only one since the launch. The second of waiting
    // gives another one time to show up and fail the check.
    static void AwaitPopup(const std::string& name) {
        ASSERT_TRUE(Eventually([] { return Popups::Current().IsAnyOnShow(); }));
        Wait(1s);
        EXPECT_THAT(PopupsOpened(), testing::ElementsAre(testing::HasSubstr(name)));
        SaveShot(name);
    }
    static void PressPopupButton() { TapShown("Button1"); }

    // The launch after the one that downloads it is the first to use it.
    void PublishConstant(const std::string& name, const std::string& value) {
        // The table must exist and be readable, otherwise at() or value() throws. A name that is
        // not in it changes no constant, though the checksum still moves on.
        auto& table = server->Content().tables.at(MSConfigCommon::ConfigDataTypeConstants);
        auto constants = MessageFromBytes<MSConfigGame::ConfigConstants>(table.bytes).value();
        for (auto& constant : *constants.mutable_constants()) {
            if (constant.name() == name) constant.mutable_sets(0)->set_value(value);
        }
        // The checksum is not computed from the bytes. It just has to differ from the one the
        // device knows, which is what makes the next launch download the table.
        table = {table.crc + 1, MessageToBytes(constants)};
    }

    // Has to be set before Launch(), which builds the scene table.
    bool hasRealMainScene = false;
    LogCapture log;
    TestServer server;
    std::optional<FakePlatform> platform;
    std::optional<TestRuntime> runtime;
    std::optional<Game> game;
};

}  // namespace Testing
