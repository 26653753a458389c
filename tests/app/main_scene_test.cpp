/*
 * Runs the whole game on a fake platform and asks the main screen's controller for the critter
 * hunt twice. The first request comes while the scene controller is marked as reloading and must
 * leave no trace. The second comes with the mark removed and must start a transition, fill the
 * payload and store the entry flag.
 */
#include <gmock/gmock.h>

#include "app/bootstrap/game_setup.h"
#include "app/game.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "game/shared/main_screen/meta_controller_interface.h"
#include "support/built_content.h"
#include "support/frame_fixture.h"
#include "support/frames.h"

namespace Tindra {
namespace {

using namespace Orvane;
using namespace Testing;

TEST(MainSceneOfTheGame, LeadsToTheHiddenPetsButNotDuringASceneChange) {
    LogCapture log;
    FakePlatform platform;
    TestRuntime runtime(platform, BuiltContent());
    const Game game(GameOptions{}, MakeGameSetup());
    StepFrames();
    ISceneController& scenes = *DI::Get<ISceneController>();
    ASSERT_TRUE(StepUntil([&] { return !scenes.IsInTransition(); }));
    Advance(std::chrono::milliseconds(200));

    // Both traces of a navigation are checked for absence here, since the second call would set
    // them anyway and hide a first one that slipped through.
    scenes.SetIsReloading(true);
    DI::Get<IMetaController>()->NavigateToCritterHunt();
    scenes.SetIsReloading(false);
    EXPECT_FALSE(scenes.GetPayloads().Contains(PayloadKeys::cLevelId));
    EXPECT_FALSE(AppStorage::HasKey(PlayerPrefsKeys::KeyHogEntered));

    DI::Get<IMetaController>()->NavigateToCritterHunt();
    EXPECT_TRUE(scenes.IsInTransition());
    // The fallback of -1 differs from the expected level 0, so a payload without the key cannot
    // pass.
    EXPECT_EQ(scenes.GetPayloads().Get<int>(PayloadKeys::cLevelId, -1), 0);
    EXPECT_EQ(scenes.GetPayloads().Get<std::string>(PayloadKeys::cScreenId), "gallery");
    EXPECT_TRUE(AppStorage::Get(PlayerPrefsKeys::KeyHogEntered, false));
}

}  // namespace
}  // namespace Tindra
