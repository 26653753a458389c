/*
 * Checks that a player's stored settings win over the configured defaults, and that a button
 * listener follows its enabled state. The settings are read in Init, so the first test calls it
 * again after storing new choices.
 */
#include "frame/storage/app_storage.h"
#include "game/catalogue/settings/button_listener_base.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"

namespace {

using namespace Tindra;
using PlayerSettings = Testing::FrameFixture;

TEST_F(PlayerSettings, StoredChoicesOutrankTheDefaults) {
    Testing::LoadEmptyTables();
    Testing::OverrideConstant("is_auto_color_enabled", "0");
    PlayerSettingsProvider settings;
    settings.Init();
    // Nothing is stored for haptics yet, so this pattern plays. The Heavy one below comes after 0
    // is stored and must leave no trace in the played list.
    platform.haptics.Play(Platform::HapticPattern::Light);
    EXPECT_FALSE(settings.IsAutoSelectionAllowed());

    Orvane::AppStorage::Add("autoColorKey", 1);
    Orvane::AppStorage::Add("tapticKey", 0);
    settings.Init();
    platform.haptics.Play(Platform::HapticPattern::Heavy);
    EXPECT_TRUE(settings.IsAutoSelectionAllowed());
    EXPECT_EQ(platform.haptics.played, std::vector{Platform::HapticPattern::Light});
}

TEST_F(PlayerSettings, ADisabledListenerHearsNoClick) {
    struct Listener final : ButtonListenerBase {
        void OnClick() override { ++clicks; }
        int clicks = 0;
    };
    auto& object = Engine::Object::Create("Entry");
    auto& button = object.Add<Engine::Button>();
    auto& listener = object.Add<Listener>();
    for (const bool isEnabled : {true, false, true}) {
        listener.SetEnabled(isEnabled);
        button.OnClick.Raise();
    }
    // The clicks while enabled, the first and the third, count once each. A listener connected
    // twice by being enabled again would reach 3.
    EXPECT_EQ(listener.clicks, 2);
}

}  // namespace
