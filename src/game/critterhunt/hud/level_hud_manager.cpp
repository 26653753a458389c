/*
 * Shows the HUD screen through the UI manager and takes it down again. The handle tells whether
 * there is a screen to destroy, and the asset is released separately, in Dispose.
 */
#include "game/critterhunt/hud/level_hud_manager.h"

#include "data/assets/assets_manager_interface.h"
#include "frame/locator/di.h"
#include "game/critterhunt/hud/gameplay_hud.h"
#include "ui/elements/ui_manager_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void LevelHudManager::ReleaseLevelHud() {
    // The handle is emptied first, so a second call, or one before any HUD was shown, does
    // nothing.
    if (std::exchange(_hud, nullptr)) _uiManager.DestroyScreen<GameplayHud>();
}

Task<> LevelHudManager::CreateLevelHudAsync(CancellationToken token) {
    _hud = co_await _uiManager.ShowScreenAsync<GameplayHud>(token);
    _hud->Initialize();
}

void LevelHudManager::Dispose() {
    if (auto* assets = DI::TryGet<IAssetsManager>()) assets->ReleaseAsset(LevelHudKey);
}

}  // namespace Tindra
