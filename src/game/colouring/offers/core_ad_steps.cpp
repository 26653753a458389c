/*
 * Holds the profile check that counts an ad occasion, and the callback that pays for a watched ad
 * before handing the result on.
 */
#include "game/colouring/offers/core_ad_steps.h"

#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "game/colouring/core/core_controller.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/settings/user_activity.h"

namespace Tindra {

using namespace Orvane;

bool CanShowAdCounted(const std::string& placementName) {
    auto* profiles = DI::TryGet<IProfilesManager>();
    return profiles && profiles->CanShowAds(placementName, true);
}

AdDoneCallback PayIfWatched(InventoryItemPtr item, std::string source, AdDoneCallback then) {
    // The picture and colour are read now, not when the ad ends, so the reward is booked to where
    // it was asked for. `then` runs even when nothing is given.
    return [=, levelName = OpenPicture::Current().id,
            color = CoreController::SelectedColorIndex()](bool granted) {
        PlayerInventory* inventory = PlayerInventory::Instance();
        if (granted && inventory) inventory->PutItem(item, true, source, levelName, color);
        then(granted);
    };
}

}  // namespace Tindra
