/*
 * Shows the notification image while the daily model is unfinished, once at start and again on
 * each update.
 */
#include "game/library/tabs/ui_feature_hog_button.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/scene/object.h"
#include "frame/locator/di.h"
#include "game/shared/critterhunt/hog_daily_manager_interface.h"

namespace Tindra {

using namespace Orvane;

void UIFeatureHogButton::OnStart() {
    const auto* daily = DI::TryGet<IHogDailyManager>();
    // If the mode is off or has no manager, the image keeps the state it was built with.
    if (!daily || !GameConfigsAccessor::Instance()->IsHogEnabled()) return;
    const auto show = [this](const HogDailyModelPtr& model) {
        _notificationImage.SetActive(!model->IsFinished.Value());
    };
    show(daily->HogDailyModel());
    Keep(daily->OnDailyUpdated().Subscribe(show));
}

}  // namespace Tindra
