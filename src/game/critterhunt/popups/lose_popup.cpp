/*
 * Both buttons lead to Choose, which runs the matching callback and then closes the popup.
 * Initialize must come before a click, as it supplies the callbacks.
 */
#include "game/critterhunt/popups/lose_popup.h"

#include "data/profiles/profiles_manager_interface.h"
#include "engine/ui/text.h"
#include "frame/locator/di.h"
#include "ui/elements/ui_button.h"

namespace Tindra {

using namespace Orvane;

LosePopup::LosePopup(Refs refs) : _refs(std::move(refs)) {
    Keep(_refs.restartButton.OnClick.Subscribe([this] { OnRestartButtonClicked(); }));
    Keep(_refs.watchButton.OnClick.Subscribe([this] { OnWatchButtonClicked(); }));
}

void LosePopup::Initialize(LosePopupData data) {
    _data = std::move(data);
    // Players without rewarded ads revive directly, so the label changes and the ad icon goes.
    const bool skipsAds = DI::Get<IProfilesManager>()->GetNoRewardedAds();
    _refs.reviveText.SetKey(skipsAds ? _refs.reviveButtonSkipAdsKey : _refs.reviveButtonKey);
    _refs.watchIcon.SetActive(!skipsAds);
}

// Taken by value, so the function being run stays alive even if the callback replaces the popup's
// data.
void LosePopup::Choose(std::function<void()> action) {
    Engine::CallOnce(action);
    Close();
}

}  // namespace Tindra
