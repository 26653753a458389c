/*
 * Listens to the view container on its own object and turns the active tab off when the view
 * becomes visible and on again when it hides.
 */
#include "game/library/tabs/feature_tab_force_hider.h"

#include "engine/scene/object.h"
#include "engine/ui/popup/ui_container.h"
#include "frame/locator/di.h"
#include "game/library/tabs/ui_feature_tab_controller.h"

namespace Tindra {
namespace {

void ShowActiveTab(bool isShown) {
    // Without a bound tab controller this does nothing.
    if (auto* tabs = Orvane::DI::TryGet<IUIFeatureTabController>()) tabs->SetActiveTabStateInstantly(isShown);
}

}  // namespace

void FeatureTabForceHider::OnCreate() {
    const auto* view = GetObject().Find<Engine::UIContainer>();
    if (!view) return;
    Keep(view->OnVisible.Subscribe([] { ShowActiveTab(false); }));
    Keep(view->OnHide.Subscribe([] { ShowActiveTab(true); }));
}

}  // namespace Tindra
