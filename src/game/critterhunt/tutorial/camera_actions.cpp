/*
 * Carries out the tutorial steps that zoom the camera out or block input. The blocking actions act
 * at once and return an empty task; their WaitForCancelAsync gives back what RunActionAsync took.
 * The camera is looked up on each call, and without one the camera steps do nothing.
 */
#include "game/critterhunt/tutorial/camera_actions.h"

#include "game/critterhunt/camera/camera_behavior.h"
#include "game/critterhunt/input/game_interaction_service.h"

namespace Tindra {

using namespace Engine;

Task<> ZoomOutAction::RunActionAsync(CancellationToken) {
    CameraBehavior* camera = CameraBehavior::OfMainCamera();
    if (!camera) return {};
    // Only a negative duration picks the camera's own; 0 is passed on as given.
    return _config.duration < 0 ? camera->ZoomOutToMaxAsync()
                                : camera->ZoomOutToMaxAsync(Seconds(_config.duration));
}

void DisableCameraInputConfig::Read(Orvane::TutorialFields& fields) {
    using enum DisableType;
    fields.Read("disableType", disableType, {{"All", All}, {"Drag", Drag}, {"Zoom", Zoom}});
}

Task<> DisableCameraInputAction::RunActionAsync(CancellationToken) {
    using enum DisableCameraInputConfig::DisableType;
    if (CameraBehavior* camera = CameraBehavior::OfMainCamera()) {
        // Each test names the other gesture, so `All` passes both, while `Drag` passes the first
        // and leaves zoom working.
        if (_config.disableType != Zoom) camera->DisableDrag();
        if (_config.disableType != Drag) camera->DisableZoom();
    }
    return {};
}

Task<> DisableCameraInputAction::WaitForCancelAsync(CancellationToken) {
    if (CameraBehavior* camera = CameraBehavior::OfMainCamera()) {
        camera->EnableDrag();
        camera->EnableZoom();
    }
    return {};
}

Task<> DisableGameInteractionAction::RunActionAsync(CancellationToken) {
    _interaction.DisableInteraction();
    return {};
}

Task<> DisableGameInteractionAction::WaitForCancelAsync(CancellationToken) {
    _interaction.EnableInteraction();
    return {};
}

}  // namespace Tindra
