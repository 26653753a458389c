/*
 * Waits until an id can be resolved, then has the UI manager show a VignettePopup over that
 * object. Hiding goes by the popup's type, so it needs no id.
 */
#include "ui/tutorial/vignette/tutorial_vignette_service.h"

#include "engine/log/logger.h"
#include "frame/ids/game_object_id_service.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/tutorial/tutorial_targets.h"
#include "ui/tutorial/vignette/vignette_popup.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"TutorialVignetteService"};

}  // namespace

Task<> TutorialVignetteService::HighlightObjectAsync(std::string id, CancellationToken token, Vec2 sizeDelta,
                                                     Vec2 offset) {
    const auto isRegistered = [this, id] { return _idService.TryGet(id) != nullptr; };
    // True means that the wait was cancelled, so there may be no object to look up.
    if (co_await SuppressCancellation(WaitUntil(isRegistered, token))) co_return;

    Object& target = *_idService.TryGet(id);
    // An object can still be registered while it is being destroyed. It is treated as not found,
    // and no popup opens.
    if (target.IsDestroying()) co_return LogTargetNotFound(id, cLog);
    co_await SuppressCancellation(IgnoreResult(
        _uiManager.ShowPopupAsync<VignettePopup>(VignetteData{target, sizeDelta, offset}, token)));
}

Task<> TutorialVignetteService::HideHighlightingAsync(CancellationToken token) {
    return _uiManager.HidePopupAsync<VignettePopup>(token);
}

}  // namespace Orvane
