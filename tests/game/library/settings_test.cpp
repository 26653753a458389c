/*
 * Exercises the settings view with its bottom sheets, and separately the launcher shortcuts. The
 * settings tests store or override values first, open the view through the top header, and compare
 * what it shows with what ends up in the app storage. The shortcut tests run on the plain game
 * services without a scene, with a launcher that keeps what it is given.
 */
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "frame/storage/app_storage.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "game/library/screens_fixture.h"
#include "game/library/shortcuts/shortcut_commands.h"
#include "game/library/shortcuts/shortcuts_service.h"
#include "game/shared/widgets/shading_database.h"
#include "platform/shortcuts.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Settings : ScreensFixture {
    void Open() {
        Enter();
        Tap("Top header/Settings");
    }

    static TexturePtr ShownShading() { return Seen("Shading/Preview").Get<Image>().GetSprite().texture; }
    // Returns the texture of the table itself, to compare with the one on display. The index has
    // to lie within the table.
    static TexturePtr Shading(int index) {
        return ShadingDatabaseSO::Instance().shadingsData[index].preview.texture;
    }
};

TEST_F(Settings, HidesItsUnfinishedSectionsAndOpensItsLinks) {
    Open();
    for (const char* hidden : {"Appearance", "Account", "Linked accounts"})
        EXPECT_FALSE(At(hidden)) << hidden;

    for (const char* entry : {"Support", "Privacy", "Terms"}) Tap(entry);
    EXPECT_THAT(platform.opener.urls,
                ElementsAre(testing::StartsWith("mailto:"), "builtin://content/legal/en/privacy.html",
                            "builtin://content/legal/en/terms.html"));
}

TEST_F(Settings, AutoColourStartsAsConfiguredAndAppliesAtOnce) {
    OverrideConstant("is_auto_color_enabled", "0");
    Open();
    // The fallback of -1 tells a stored 0 from nothing stored: opening the view must have written
    // the configured value.
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyAutoColor, -1), 0);

    Tap("AutoColor/Switch");
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyAutoColor, -1), 1);
    // The provider follows the switch without another entry.
    EXPECT_TRUE(Providers().Settings()->IsAutoSelectionAllowed());
}

TEST_F(Settings, TheShadingEntryFollowsItsSheetAndSurvivesABadIndex) {
    // 99 lies outside the table, and the entry then shows the first shading instead.
    AppStorage::Add(PlayerPrefsKeys::KeySelectedShading, 99);
    Open();
    EXPECT_EQ(ShownShading(), Shading(0));

    Tap("Shading");
    Tap("Shading 2");
    Tap("Done");
    EXPECT_EQ(ShownShading(), Shading(2));
    EXPECT_FALSE(At(BottomSheetController::cShading));
}

TEST_F(Settings, ASheetOpensAgainOrClosesByWhereItIsLetGo) {
    Open();
    Tap("Shading");
    const Transform& sheet = Seen("Sheet").GetTransform();
    const float maxY = sheet.AnchoredPosition().y;
    // Drags the grip so that the sheet is let go at the height `y`. The 187 is about half of the
    // 375 wide screen, which keeps the drag upright, and the wait lets the sheet finish moving.
    const auto releaseAt = [&](float y) {
        Pointer().Drag(Seen("Grip").GetTransform().WorldRect().Center(), {187, y * 1.15f + sheet.Size().y});
        Advance(0.6s);
    };

    // The border is a third of the open height. With a height of 300, letting go at 101 opens the
    // sheet again and at 99 closes it.
    releaseAt(maxY / 3 + 1);
    EXPECT_EQ(sheet.AnchoredPosition().y, maxY);
    releaseAt(maxY / 3 - 1);
    EXPECT_FALSE(At(BottomSheetController::cShading));
    // Only the sheet goes; the view beneath it stays.
    EXPECT_TRUE(At(ViewData::Settings));
}

TEST_F(Settings, TheDarkModeSheetShowsAndStoresTheChoice) {
    AppStorage::Add(PlayerPrefsKeys::KeyDarkModeSetting, 2);
    Open();
    BottomSheetController::OpenBottomSheet(BottomSheetType::DarkMode);
    Advance(0.5s);
    // Stored values count from 0 and the options from 1: a stored 2 selects option_3, and tapping
    // option_2 stores 1.
    EXPECT_TRUE(Seen("option_3").Get<Toggle>().IsOn());
    SaveShot("dark_mode_sheet");

    Tap("option_2");
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyDarkModeSetting, 0), 1);

    BottomSheetController::OpenBottomSheet(BottomSheetType::Cache);
    Tap("Done");
    Advance(0.3s);
    EXPECT_TRUE(At(BottomSheetController::cClearCache));
    SaveShot("cache_sheet");
}

struct Launcher final : Platform::IShortcuts {
    bool Has(const std::string& id) const override {
        return std::ranges::count(held, id, &Platform::Shortcut::id) > 0;
    }
    // Keeps duplicates on purpose, so a service that did not ask `Has` first would leave two
    // entries.
    void Add(const Platform::Shortcut& shortcut) override { held.push_back(shortcut); }

    std::vector<Platform::Shortcut> held;
};

using Shortcuts = GameServicesFixture;

TEST_F(Shortcuts, OnlyTheSupportMailIsAddedAndOnlyOnce) {
    const auto& launcher = platform.adapters.Install<Platform::IShortcuts, Launcher>();
    // A second configured action that must not become a shortcut.
    ShortcutsServiceConfig::Instance().Actions.push_back({.Id = "other"});
    for (int launch = 0; launch < 2; ++launch) {
        // Each launch gets a new service, so what was added before can be known only from the
        // launcher.
        Await(AndroidShortcutsService(ShortcutsServiceConfig::Instance()).InitializeAsync({}));
    }

    ASSERT_EQ(launcher.held.size(), 1);
    EXPECT_EQ(launcher.held[0].longLabel, "Tell us what you think");
    EXPECT_EQ(launcher.held[0].intent.recipient, AppSettings::SupportEmail);
    EXPECT_FALSE(ShortcutsServiceConfig::Instance().TryGetActionConfig("unknown"));
}

TEST_F(Shortcuts, ACommandIsMadeOnceUntilTheFactoryIsCleared) {
    ShortcutActionsFactory factory;
    const auto command = factory.TryGetActionCommand("send_message");
    ASSERT_TRUE(command);
    // The factory hands out the same command for an id until `Clear`; after that the id gets a new
    // one.
    EXPECT_EQ(factory.TryGetActionCommand("send_message"), command);
    factory.Clear();
    EXPECT_NE(factory.TryGetActionCommand("send_message"), command);
    EXPECT_FALSE(factory.TryGetActionCommand(""));
}

}  // namespace
