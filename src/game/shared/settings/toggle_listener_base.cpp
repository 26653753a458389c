/*
 * Restores a toggle from storage when it is created, then applies, stores and reports each change
 * the player makes. Both paths go through the virtual `OnValueChanged`, so a subclass needs just
 * one place to apply the setting.
 */
#include "game/shared/settings/toggle_listener_base.h"

#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {

using namespace Orvane;

void ToggleListenerBase::OnCreate() {
    auto& toggle = GetObject().Get<Engine::Toggle>();
    // Set silently and before the subscription below, so that restoring the state is neither
    // stored again nor reported as a click.
    toggle.SetIsOnWithoutNotify(AppStorage::Get(_prefsKey, _defaultState) == 1);
    // The silent set raises no event, so the subclass is told of the restored state here.
    OnValueChanged(toggle.IsOn());
    Keep(toggle.OnValueChanged.Subscribe([this](bool state) { Callback(state); }));
}

void ToggleListenerBase::Callback(bool state) {
    OnValueChanged(state);
    AppStorage::Add(_prefsKey, state);
    AnalyticsManager::LeaveBreadcrumb("click_toggle_" + _prefsKey);
    // Goes out for the first change in the life of this component, while the breadcrumb is left
    // each time.
    _activity.Send();
}

MusicToggle::MusicToggle()
    : ToggleListenerBase(PlayerPrefsKeys::KeyMusic, BAUserActivityAction::action_toggle_music) {}

HapticToggle::HapticToggle()
    : ToggleListenerBase(PlayerPrefsKeys::KeyHaptic, BAUserActivityAction::action_toggle_taptic) {}

void HapticToggle::OnValueChanged(bool state) {
    const auto* provider = DI::Get<IAppDataProvider>();
    // Also reached at creation. Without a provider or its settings the option is not applied, but
    // `Callback` still stores a change.
    if (provider && provider->Settings()) provider->Settings()->ApplyHapticOption(state);
}

}  // namespace Tindra
