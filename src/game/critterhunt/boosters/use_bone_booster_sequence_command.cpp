/*
 * Shows the HUD's bone widget, uses the bone booster a limited number of times with a pause after
 * each, and hides the widget again.
 */
#include "game/critterhunt/boosters/use_bone_booster_sequence_command.h"

#include "game/critterhunt/hud/bone_booster_view_model.h"
#include "game/critterhunt/hud/gameplay_hud.h"

namespace Tindra {

using namespace Engine;

Task<> UseBoneBoosterSequenceCommand::ExecuteAsync(UseBoneBoostersData data, CancellationToken token) {
    const BoneBoosterStartupConfig config = _configProvider.GetBoneBoosterStartupConfig();
    // The smaller of the stock and the config's limit: 2 bones with a limit of 3 give 2 throws.
    // The number is fixed here, before the stock starts to change.
    const int throws =
        std::min(_boostersService[BoosterIds::cBone].Value(), config.AutomaticUsesAtLevelStartCount);
    if (throws <= 0) co_return;
    const Handle widget = _uiManager.GetWidgetFromScreen<BoneBoosterViewModel>(typeid(GameplayHud));
    if (!widget) co_return;

    if (!data.IgnorePlayShowAnimation) {
        co_await Delay(Seconds(config.BeforeAutomaticUseAtLevelStartDelay), token);
        co_await widget->ShowBone(true, token);
        co_await widget->ShowAsync(token);
    }
    for (int i = 0; i < throws; ++i) {
        co_await _boostersService.UseBooster(BoosterIds::cBone, BoosterCosts::cRegular);
        // Also runs after the last throw, which puts a pause before the widget hides.
        co_await Delay(Seconds(config.BetweenAutomaticUsesAtLevelStartDelay), token);
    }
    if (!data.IgnorePlayHideAnimation) {
        co_await widget->ShowBone(false, token);
        co_await widget->Hide(token);
    }
}

}  // namespace Tindra
