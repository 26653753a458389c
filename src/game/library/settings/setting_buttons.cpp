/*
 * Gives the entries of the settings screen their behaviour. `UpdateVisuals` sets an entry from
 * stored state when its section refreshes; the shading and dark-mode entries also listen for
 * changes, so a choice made in a sheet reaches them without another refresh. Clicks open a bottom
 * sheet, a document or a mail to support, and the auto-colour switch hands its state to the
 * player's settings and to the storage.
 */
#include "game/library/settings/setting_buttons.h"

#include "data/configs/game_configs_accessor.h"
#include "data/localization/localized_address.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "game/library/settings/bottom_sheet.h"
#include "game/library/settings/sheet_contents.h"
#include "game/library/shortcuts/shortcut_commands.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/settings/shading_selector.h"
#include "game/shared/widgets/shading_database.h"
#include "platform/opener.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

bool ShadingSettingButton::UpdateVisuals() {
    const std::vector<ShadingData>& shadings = ShadingDatabaseSO::Instance().shadingsData;
    const int stored = AppStorage::Get(PlayerPrefsKeys::KeySelectedShading, 0);
    // An index outside the list falls back to 0: with 3 shadings, a stored 3 or -1 shows the
    // first. The list must hold at least one shading, or `at` throws.
    _shadingImage.SetSprite(shadings.at(stored >= 0 && stored < std::ssize(shadings) ? stored : 0).preview);
    return true;
}

void ShadingSettingButton::OnCreate() {
    ButtonListenerBase::OnCreate();
    // The handler captures `this`, so the subscription goes to `Keep` and must not outlive the
    // button.
    Keep(ShadingSelectorMeta::Changed().Subscribe(
        [this](const Sprite& preview) { _shadingImage.SetSprite(preview); }));
}

void ShadingSettingButton::OnClick() {
    BottomSheetController::OpenBottomSheet(BottomSheetType::Shading);
}

bool DarkModeSettingButton::UpdateVisuals() {
    // `StoredOption` answers only with indices that have a key, so `at` does not throw here.
    _text.SetKey(DarkModeSetting::cOptionKeys.at(DarkModeSetting::StoredOption()));
    // The entry hides itself, and the false answer lets its section hide too when no other entry
    // is visible.
    GetObject().SetActive(false);
    return false;
}

void DarkModeSettingButton::OnCreate() {
    ButtonListenerBase::OnCreate();
    Keep(DarkModeSetting::Changed().Subscribe(
        [this](int option) { _text.SetKey(DarkModeSetting::cOptionKeys.at(option)); }));
}

void DarkModeSettingButton::OnClick() {
    BottomSheetController::OpenBottomSheet(BottomSheetType::DarkMode);
}

void LinkSettingButton::OnClick() {
    if (!_url.empty()) Platform::Get<Platform::IOpener>().OpenUrl(LocalizedAddress(_url));
}

void SupportButton::OnClick() {
    WriteToSupportCommand().Execute();
}

// The last argument is the state for a player who has none stored yet: on, unless the constant
// says otherwise.
AutoColorToggle::AutoColorToggle()
    : ToggleListenerBase(PlayerPrefsKeys::KeyAutoColor, BAUserActivityAction::action_toggle_autocolor,
                         GameConfigsAccessor::GetIntConstant("is_auto_color_enabled", 1)) {}

// Storing the first state too pins the default: a later change of the constant leaves this player alone.
void AutoColorToggle::OnValueChanged(bool state) {
    DI::Get<IAppDataProvider>()->Settings()->ApplyAutoSelectOption(state);
    AppStorage::Add(PlayerPrefsKeys::KeyAutoColor, state);
}

}  // namespace Tindra
