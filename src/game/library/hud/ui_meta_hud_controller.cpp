/*
 * Shows the counters and the settings button by default, hides them when one of three views opens,
 * and brings them back once no view is open. Both paths end in `UpdateItems`, the one place that
 * also weighs the configuration.
 */
#include "game/library/hud/ui_meta_hud_controller.h"

#include "data/configs/game_configs_accessor.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Orvane;

// A missing key counts as 1, so a feature is on unless configured otherwise; 0 or 2 both turn it
// off.
bool FeatureEnabled(const std::string& key) {
    return GameConfigsAccessor::GetIntConstant(key, 1) == 1;
}

}  // namespace

void UIMetaHUDController::Init() {
    if (_refs.critterHuntFeatureButton) {
        _refs.critterHuntFeatureButton->SetActive(GameConfigsAccessor::Instance()->IsHogEnabled());
    }
    EnableAll();
    const ViewManager& views = *ViewManager::Instance();
    _viewEvents += views.OnAllViewsClosedEvent().Subscribe([this] { EnableAll(); });
    _viewEvents +=
        views.OnViewOpenedEvent().Subscribe([this](const std::string& name) { OnViewOpened(name); });
}

void UIMetaHUDController::UpdateItems(bool wandsVisible, bool hintsVisible, bool settingVisible) const {
    _refs.wands.SetActive(wandsVisible && FeatureEnabled("cons_wand_enabled"));
    _refs.hints.SetActive(hintsVisible);
    _refs.settings.SetActive(settingVisible);
    // Must come last, as it reads the states just set: with wands switched off by configuration
    // and hints visible, the background stays.
    _refs.currencyBackground.SetActive(_refs.hints.IsActive() || _refs.wands.IsActive());
}

// Other views change nothing. Closing one of these three while another view remains open restores
// nothing either, since that waits for the all-closed event.
void UIMetaHUDController::OnViewOpened(const std::string& viewName) const {
    if (viewName == ViewData::Pack || viewName == ViewData::DailyMatches || viewName == ViewData::PackGroup) {
        UpdateItems(false, false, false);
    }
}

}  // namespace Tindra
