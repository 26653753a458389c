/*
 * Collects the state of each tab into the shared saved data and later hands it back, then opens
 * the right tab. Save replaces the whole stored set. Load first gives each element its data or its
 * default, then starts one task that switches tabs when every element is ready.
 */
#include "game/library/state/meta_state_save_controller.h"

#include <algorithm>

#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "game/library/tabs/ui_feature_tab_controller.h"
#include "game/shared/meta_state/meta_state_saved_data.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void MetaStateSaveController::Initialize() {
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->Register<ReloadMetaSignal>(*this);
}

void MetaStateSaveController::Clear() {
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->Unregister<ReloadMetaSignal>(*this);
    _activation.Stop();
}

void MetaStateSaveController::Save(const std::string& openedMatchId, int x, int y) {
    MetaStateSavedData& saved = MetaStateSavedData::Current();
    saved.SelectedTab = _tabController.ActiveTab();
    // A fresh map each time, so no entry of an earlier save survives.
    auto& states = saved.TabStateData.emplace();
    for (MetaElementState* tab : _tabs) states[tab->TabName()] = tab->Save(openedMatchId, x, y);
}

void MetaStateSaveController::Load(const std::string& tabKey) {
    const MetaStateSavedData& saved = MetaStateSavedData::Current();
    for (MetaElementState* tab : _tabs) {
        const bool isRestored =
            tabKey.empty() && saved.TabStateData && saved.TabStateData->contains(tab->TabName());
        isRestored ? tab->Load(saved.TabStateData->at(tab->TabName())) : tab->SetDefault();
    }
    // An earlier wait could otherwise still switch to its own tab after this load.
    _activation.Stop();
    _activation = ActivateWhenReadyAsync(tabKey.empty() ? saved.SelectedTab : tabKey);
}

Task<> MetaStateSaveController::ActivateWhenReadyAsync(std::string tabKey) {
    co_await WaitUntil([this] { return std::ranges::all_of(_tabs, &MetaElementState::IsReady); });
    if (tabKey.empty()) co_return _tabController.SetActiveFirstTab();
    // Views stay open here because the elements may just have reopened them, and the tab's show is
    // not logged if it was covered when saved.
    _tabController.SetActiveTab(tabKey, !MetaStateSavedData::Current().HasOpenViews, false);
}

}  // namespace Tindra
