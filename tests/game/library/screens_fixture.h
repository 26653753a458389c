// The main scene with all of the library's own tabs and views.
#pragma once

#include "game/library/context_menu/match_context_menu_controller.h"
#include "game/library/daily/monthly_block_header.h"
#include "game/library/daily/ui_daily_streak_controller.h"
#include "game/library/daily/ui_this_day_match_block.h"
#include "game/library/explore/ui_feature_tab_explore.h"
#include "game/library/main_scene_fixture.h"
#include "game/library/news/ui_news.h"
#include "game/library/news/ui_pack_tab.h"
#include "game/library/packs/ui_pack.h"
#include "game/library/packs/ui_pack_group.h"
#include "game/library/packs/ui_pack_group_view.h"
#include "game/library/packs/ui_pack_view.h"
#include "game/library/profile/ui_my_work_controller.h"
#include "game/library/prompts/push_enable_preview_window.h"
#include "game/library/prompts/ui_rate_us_view.h"
#include "game/library/settings/bottom_sheet.h"
#include "game/library/settings/ui_view_settings.h"
#include "game/shared/inventory/stackable_item.h"
#include "game/shared/rewards/ui_congratulations_window.h"
#include "game/shared/views/view_manager.h"

namespace Testing {

// Adds what the library's screens need to the main scene, and the shorthands their tests share. As
// in the base, constants, painted pictures and further templates come first and `Enter` after
// them.
class ScreensFixture : public MainSceneFixture {
protected:
    ScreensFixture() {
        using namespace Tindra;
        // Off by default, so that the ordinary news are built. A test that wants the mode
        // overrides it again before `Enter`, and the later value wins.
        OverrideConstant("is_hog_enabled", "0");
        auto& templates = Engine::Templates::Current();
        // The base constructor has already registered the cells, the category tab and the gallery
        // tab; these complete the set.
        templates.Register(MetaTemplates::cNewsHeader, BuildNewsHeader);
        templates.Register(MetaTemplates::cExploreTab, BuildExploreTab);
        templates.Register(MetaTemplates::cMyWorksTab, BuildMyWorksTab);
        templates.Register(UIPackTab::cTemplate, BuildPackTab);
        templates.Register(UIPack::cTemplate, BuildPackCell);
        templates.Register(UIPackGroup::cTemplate, BuildPackGroupCell);
        templates.Register(UIThisDayMatchBlock::cTemplate, BuildThisDayBlock);
        templates.Register(MonthlyBlockHeader::cTemplate, BuildMonthHeader);
        // Sheets are registered under the same constants by which the tests look for them with
        // `At`.
        templates.Register(BottomSheetController::cShading, BuildShadingSheet);
        templates.Register(BottomSheetController::cDarkMode, BuildDarkModeSheet);
        templates.Register(BottomSheetController::cClearCache, BuildClearCacheSheet);
        // Views are registered under a name derived from their id, while `At` finds an opened one
        // by the id itself.
        templates.Register(ViewTemplate(ViewData::Pack), BuildPackView);
        templates.Register(ViewTemplate(ViewData::PackGroup), BuildPackGroupView);
        templates.Register(ViewTemplate(ViewData::DailyMatches), BuildDailyMatchesView);
        templates.Register(ViewTemplate(ViewData::MatchContextMenu), BuildMatchContextMenu);
        templates.Register(ViewTemplate(ViewData::Settings), BuildSettingsView);
        templates.Register(ViewTemplate(ViewData::RateUs), BuildRateUsView);
        templates.Register(ViewTemplate(ViewData::Notifications), BuildPushEnablePreviewWindow);
        templates.Register(ViewTemplate(ViewData::Rewards), BuildCongratulationsWindow);
    }

    // And lets whatever it opens come to rest.
    static void Tap(std::string_view path) {
        TapShown(path);
        // Half a second passes with each tap, which adds up in tests that count time: two taps
        // take a second. Where the state right after a tap matters, call `TapShown` instead.
        Advance(std::chrono::milliseconds(500));
    }

    static int Held(const std::string& token) {
        // The cast gives null both for a token the player does not have and for an item that
        // cannot be stacked, so either counts as 0.
        const auto item =
            std::dynamic_pointer_cast<Tindra::StackableItem>(Inventory().GetInventoryItem(token));
        return item ? item->Amount() : 0;
    }

    // All 8 of 8 make a picture finished, whereas 2 of 8 leave it in progress. Finish pictures
    // before the `Enter` that is meant to notice them.
    static void Finish(const std::string& picture) { PaintPicture(PictureId(picture), 8, 8); }
};

}  // namespace Testing
