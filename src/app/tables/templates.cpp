/*
 * Pairs the name of each view, popup, cell and effect with the function that builds it. The names
 * come from three sources: constants of the classes concerned, `ViewTemplate` applied to a
 * `ViewData` value, and `Engine::TypeName` of the class itself. Once the entries are registered
 * with `Engine::Templates`, the asset manager finds them there before it turns to the content
 * catalogue, so a name listed here hides a content file with the same key.
 */
#include "app/tables/tables.h"
#include "game/colouring/offers/ad_break_item.h"
#include "game/colouring/offers/offers_layout.h"
#include "game/colouring/offers/ui_rewarded_timer_match.h"
#include "game/colouring/progress/progress_layout.h"
#include "game/colouring/progress/ui_progress_chest.h"
#include "game/library/gallery/gallery_scroll_controller.h"
#include "game/library/gallery/ui_category_tab.h"
#include "engine/core/type_name.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/hud/gameplay_hud.h"
#include "game/critterhunt/meta/critter_hunt_header.h"
#include "game/critterhunt/meta/critter_hunt_popup.h"
#include "game/critterhunt/meta/critter_hunt_scroll_controller.h"
#include "game/critterhunt/popups/lose_popup.h"
#include "game/critterhunt/popups/win_popup.h"
#include "game/critterhunt/tutorial/gesture_hints.h"
#include "game/critterhunt/tutorial/tutorial_popup.h"
#include "game/library/gallery/gallery_scroll_controller.h"
#include "game/library/gallery/ui_category_tab.h"
#include "game/shared/cells/ui_calendar.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/cells/ui_motivation_button.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/rewards/ui_collect_special_match.h"
#include "game/shared/rewards/ui_congratulations_window.h"
#include "game/shared/rewards/ui_reward_tooltip.h"
#include "game/shared/scroller/scroller_layout.h"
#include "game/shared/views/view_data.h"
#include "ui/tutorial/finger/tutorial_finger_view.h"
#include "ui/tutorial/master/tutorial_master_popup.h"
#include "ui/tutorial/vignette/vignette_popup.h"

namespace Tindra {

std::vector<TemplateEntry> TemplateTable() {
    std::vector<TemplateEntry> templates;
    // The second field is the builder itself, not its result: no object exists until someone
    // instantiates the name under a parent. An object is asked for by name alone, so two entries
    // must not share one.
    templates.push_back({SceneTransition::cPrefabName, BuildSceneTransition});
    templates.push_back({MetaTemplates::cMatch, BuildMatchCell});
    templates.push_back({MetaTemplates::cMotivationButton, BuildMotivationButton});
    templates.push_back({MetaTemplates::cCalendarLight, BuildCalendarLight});
    templates.push_back({MetaTemplates::cEmptyCell, BuildEmptyCell});
    templates.push_back({MetaTemplates::cHeaderCell, BuildHeaderCell});
    templates.push_back({MetaTemplates::cFooterCell, BuildFooterCell});
    // The name is computed from the `ViewData` value, here and for `HogPopup` at the end, so
    // whoever wants the view has to derive its name by the same call.
    templates.push_back({ViewTemplate(ViewData::Rewards), BuildCongratulationsWindow});
    templates.push_back({ViewTemplate(ViewData::CollectSpecialMatch), BuildCollectSpecialMatch});
    templates.push_back({UIRewardTooltip::cAssetKey, BuildRewardTooltip});
    templates.push_back({MetaTemplates::cCategoryTab, BuildCategoryTab});
    templates.push_back({MetaTemplates::cGalleryTab, BuildGalleryTab});
    // From here to the vignette popup the key is derived from the class, so renaming the class
    // changes the key too; a key spelt out by hand elsewhere would not follow.
    templates.push_back({Engine::TypeName<GameplayHud>(), BuildGameplayHud});
    templates.push_back({Engine::TypeName<WinPopup>(), BuildWinPopup});
    templates.push_back({Engine::TypeName<LosePopup>(), BuildLosePopup});
    templates.push_back({Engine::TypeName<TutorialPopup>(), BuildTutorialPopup});
    templates.push_back({Engine::TypeName<Orvane::TutorialMasterPopup>(), Orvane::BuildTutorialMasterPopup});
    templates.push_back({Engine::TypeName<Orvane::VignettePopup>(), Orvane::BuildVignettePopup});
    // Unlike the popups above, the finger goes by a constant of its view, so its key does not
    // depend on the name of the class.
    templates.push_back({Orvane::TutorialFingerView::cTemplateName, Orvane::BuildTutorialFinger});
    templates.push_back({GestureHints::cSwipe, BuildSwipeHint});
    templates.push_back({GestureHints::cPinch, BuildPinchHint});
    templates.push_back({HogPoolFactory::RewardLabel, BuildRewardLabel});
    templates.push_back({HogPoolFactory::MissClickVFX, BuildMissClickVfx});
    templates.push_back({HogPoolFactory::ThrowBoneBoosterView, BuildThrowBoneBoosterView});
    templates.push_back({UIProgressChest::cAssetKey, BuildProgressChest});
    templates.push_back({UIRewardedTimerMatch::cAssetKey, BuildRewardedTimerMatch});
    templates.push_back({AdBreakItem::cAssetKey, BuildAdBreakItem});
    // These share `MetaTemplates` with the cells and tabs further up; lookup goes by name, so they
    // need not stand beside them.
    templates.push_back({MetaTemplates::cCritterHuntTab, BuildCritterHuntTab});
    templates.push_back({MetaTemplates::cCritterHuntNewsTab, BuildCritterHuntNewsTab});
    templates.push_back({CritterHuntScrollItem::cTemplate, BuildCritterHuntCell});
    templates.push_back({ViewTemplate(ViewData::HogPopup), BuildCritterHuntPopup});
    return templates;
}

}  // namespace Tindra
