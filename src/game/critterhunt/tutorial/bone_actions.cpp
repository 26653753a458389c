/*
 * Runs the two bone steps of a tutorial: one reveals the booster widget on the gameplay HUD, the
 * other runs the throwing command.
 */
#include "game/critterhunt/tutorial/bone_actions.h"

#include "frame/commands/command_executor.h"
#include "game/critterhunt/boosters/use_bone_booster_sequence_command.h"
#include "game/critterhunt/hud/bone_booster_view_model.h"
#include "game/critterhunt/hud/gameplay_hud.h"

namespace Tindra {

using namespace Engine;

Task<> ShowBonesButtonAction::RunActionAsync(CancellationToken token) {
    const Handle widget = _uiManager.GetWidgetFromScreen<BoneBoosterViewModel>(typeid(GameplayHud));
    // Without the widget the step simply ends, so the tutorial is not held up.
    if (!widget) co_return;
    co_await widget->ShowBone(true, token);
    co_await widget->ShowAsync(token);
}

Task<> StartThrowBonesAction::RunActionAsync(CancellationToken) {
    // The command's task is returned directly, so the step lasts as long as the throw.
    return _commandExecutor.ExecuteAsync<UseBoneBoosterSequenceCommand>(
        UseBoneBoostersData{.IgnorePlayShowAnimation = true, .IgnorePlayHideAnimation = false});
}

}  // namespace Tindra
