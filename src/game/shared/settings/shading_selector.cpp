/*
 * Offers the shadings that the configuration switches on and keeps the chosen one for the whole
 * process. On creation a selector builds its views and then restores the stored choice; a click
 * selects, stores, and lastly tells the subclass. The selected id lives outside the selectors, so
 * that it can be read without one.
 */
#include "game/shared/settings/shading_selector.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/locator/process_wide.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/utils/parse_int.h"
#include "frame/utils/split.h"
#include "game/shared/temp_constants.h"
#include "game/shared/widgets/shading_database.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

struct ShadingState {
    int selectedId = 0;
    Event<const Sprite&> changedInMeta;
};

const std::vector<ShadingData>& Shadings() {
    return ShadingDatabaseSO::Instance().shadingsData;
}

}  // namespace

std::vector<int> ShadingDataParser::Parse(std::string_view input) {
    const std::vector<std::string> parts = Split(input, ',');
    std::vector<int> values;
    // Values stand at the odd places: "a,1,b,0" gives 1 and 0. A last label without a value adds
    // nothing.
    for (std::size_t value = 1; value < parts.size(); value += 2)
        values.push_back(ParseInt(parts[value]).value_or(0));
    return values;
}

const TexturePtr& ShadingSelector::SelectedShading() {
    return Shadings().at(ProcessWide<ShadingState>().selectedId).texture;
}

void ShadingSelector::OnCreate() {
    SetupShadings();
    LoadSelectedShading();
}

void ShadingSelector::SetupShadings() {
    const std::vector<int> offered = ShadingDataParser::Parse(TempConstants::ShowCoreShadingSettings());
    // An id indexes both lists, so the shorter one sets the limit: four values and three shadings
    // give ids 0 to 2. Values of zero or less are skipped, which can leave gaps between the ids.
    for (int id = 0; std::cmp_less(id, std::min(offered.size(), Shadings().size())); ++id) {
        if (offered[id] <= 0) continue;
        _views.push_back(BuildShadingView(GetObject(), id));
        // Captures the id and not the view, as _views may move its elements while it grows.
        Keep(_views.back().button.OnClick.Subscribe([this, id] { ChangeSelectedView(id); }));
    }
}

void ShadingSelector::LoadSelectedShading() {
    if (_views.empty()) return Select(0);
    const int stored = AppStorage::Get(PlayerPrefsKeys::KeySelectedShading, 0);
    // A stored choice that is no longer offered gives way to the first view. Storage keeps the old
    // id until the player clicks.
    Select(std::ranges::count(_views, stored, &ShadingView::id) > 0 ? stored : _views.front().id);
}

void ShadingSelector::ChangeSelectedView(int id) {
    // Comes first, so that SelectedShading already returns the new texture when OnShadingChanged
    // runs.
    Select(id);
    AppStorage::Add(PlayerPrefsKeys::KeySelectedShading, id);
    AnalyticsManager::LeaveBreadcrumb("click_shader_toggle");
    OnShadingChanged(id);
}

void ShadingSelector::Select(int id) {
    ProcessWide<ShadingState>().selectedId = id;
    // Touches the outlines of this selector alone, though the id above is shared.
    for (const ShadingView& view : _views) view.selectionOutline.SetActive(view.id == id);
}

const Event<const Sprite&>& ShadingSelectorMeta::Changed() {
    return ProcessWide<ShadingState>().changedInMeta;
}

void ShadingSelectorMeta::OnShadingChanged(int id) {
    ProcessWide<ShadingState>().changedInMeta.Raise(Shadings().at(id).preview);
}

}  // namespace Tindra
