#include "game/critterhunt/goals/uncollected_reward.h"

#include "data/profiles/profiles_manager_interface.h"
#include "frame/analytics/spend_earn_details.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Orvane;

// Straight into the wallet, since the inventory is closed by now.
void UncollectedReward::OnQuit() {
    if (auto* profiles = DI::TryGet<IProfilesManager>())
        profiles->ApplyReward(_reward, {.Source = BASpendEarnDetails::earn_cat_common_reward});
}

}  // namespace Tindra
