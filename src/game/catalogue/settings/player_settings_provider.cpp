/*
 * Loads both settings through the same Apply methods that later changes use, so the device's
 * vibration matches the stored choice from the start; until Init runs, both read as off.
 */
#include "game/catalogue/settings/player_settings_provider.h"

#include "data/configs/game_configs_accessor.h"
#include "frame/storage/app_storage.h"
#include "platform/haptics.h"

namespace Tindra {

using namespace Orvane;

void PlayerSettingsProvider::Init() {
    // The configuration only supplies the default, and a choice the player has stored wins over
    // it.
    const bool isAutoByDefault = GameConfigsAccessor::GetIntConstant("is_auto_color_enabled", 1) == 1;
    ApplyAutoSelectOption(AppStorage::Get(PlayerPrefsKeys::KeyAutoColor, isAutoByDefault));
    ApplyHapticOption(AppStorage::Get(PlayerPrefsKeys::KeyHaptic, true));
}

void PlayerSettingsProvider::ApplyHapticOption(bool isEnabled) {
    _isHapticEnabled = isEnabled;
    Platform::Get<Platform::IHaptics>().SetEnabled(isEnabled);
}

}  // namespace Tindra
