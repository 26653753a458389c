/*
 * Plays vibrations by pattern name. The two event functions pass a config key and a default name
 * to TriggerIfEnabled, which checks the player's setting, reads the name from the config and hands
 * it to Trigger for lookup.
 */
#include "game/colouring/core/haptic_controller.h"

#include "data/configs/game_configs_accessor.h"
#include "frame/locator/di.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "platform/adapters.h"
#include "platform/haptics.h"

namespace Tindra::HapticController {
namespace {

using namespace Orvane;
using Platform::HapticPattern;

// "light" is not listed, because Trigger falls back to the light pattern for a name it does not
// find here.
constexpr std::pair<std::string_view, HapticPattern> cPatterns[] = {
    {"heavy", HapticPattern::Heavy},     {"medium", HapticPattern::Medium},
    {"success", HapticPattern::Success}, {"failure", HapticPattern::Failure},
    {"warning", HapticPattern::Warning}, {"selection", HapticPattern::Selection},
    {"default", HapticPattern::Default}, {"vibrate", HapticPattern::Vibrate},
};

// Without a provider or its settings, nothing plays, just as when the player has haptics off. A
// config value of "off" silences that one event.
void TriggerIfEnabled(const std::string& constant, const std::string& defaultType) {
    const auto* provider = DI::TryGet<IAppDataProvider>();
    if (!provider || !provider->Settings() || !provider->Settings()->IsHapticEnabled()) return;
    Trigger(GameConfigsAccessor::GetStringConstant(constant, defaultType));
}

}  // namespace

void TriggerForColorGroupCompletion() {
    TriggerIfEnabled("vibration_next_color", "light");
}

void TriggerForRewarded() {
    TriggerIfEnabled("vibration_rewarded", "medium");
}

void Trigger(std::string_view type) {
    if (type == "off") return;
    const auto* found = std::ranges::find(cPatterns, type, [](const auto& entry) { return entry.first; });
    Platform::Get<Platform::IHaptics>().Play(found == std::end(cPatterns) ? HapticPattern::Light
                                                                          : found->second);
}

}  // namespace Tindra::HapticController
