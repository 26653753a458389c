/*
 * Puts seven hints into the inventory of the real game, restarts it and compares the hint item
 * from before with the one after: it must be a different object holding the same amount. The same
 * settle step follows both the launch and the restart, and services are looked up anew each time
 * because the restart replaces them.
 */
#include <gmock/gmock.h>

#include "app/bootstrap/game_setup.h"
#include "app/game.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "frame/signals/reload_meta_signal.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "support/built_content.h"
#include "support/frame_fixture.h"
#include "support/frames.h"
#include "support/game_services_fixture.h"

namespace Tindra {
namespace {

using namespace Orvane;
using namespace Testing;

TEST(SharedServices, ARestartOfTheRealGameBuildsThemAgainFromTheSavedWallet) {
    LogCapture log;
    FakePlatform platform;
    platform.http.server = ServeBuiltContent;
    TestRuntime runtime(platform, BuiltContent());
    const Game game(GameOptions{}, MakeGameSetup());
    const auto settle = [] {
        // Frames are stepped first because a transition may not have begun right after the signal;
        // asking at once could end the wait with the old services still in place.
        StepFrames();
        return StepUntil([] { return !DI::Get<ISceneController>()->IsInTransition(); });
    };
    const auto hints = [] {
        return std::dynamic_pointer_cast<StackableItem>(
            PlayerInventory::Instance()->GetInventoryItem("cons_hint"));
    };
    ASSERT_TRUE(settle());
    // Holding the old item keeps it alive across the restart. Its address therefore cannot be
    // reused by the new one, and its amount, with the 7 hints added, can still be read for the
    // comparison.
    const auto before = hints();
    ASSERT_TRUE(before);
    PlayerInventory::Instance()->PutItem(ItemConsumable::AsHints(7), true, "test");

    DI::Get<ISignalTower>()->FireSignal(ReloadMetaSignal{});
    ASSERT_TRUE(settle());

    ASSERT_TRUE(hints());
    EXPECT_NE(hints(), before);
    EXPECT_EQ(hints()->Amount(), before->Amount());
    EXPECT_TRUE(DI::Get<IAppDataProvider>()->Matches() && DI::Has<IMatchPreviewLoader>());
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace Tindra
