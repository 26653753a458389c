/*
 * Follow sets the model that TimeLeft and IsTimeToRefresh read. Later models go only to the
 * callback, so a view must call Follow again before the feed counts with them.
 */
#include "game/critterhunt/meta/daily_task_feed.h"

#include "data/localization/localization_manager.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void DailyTaskFeed::Follow(HogDailyModelPtr model, std::function<void(HogDailyModelPtr)> onUpdated) {
    _model = std::move(model);
    _timer = {};
    _subscription = DI::Get<IHogDailyManager>()->OnDailyUpdated().Subscribe(std::move(onUpdated));
}

std::string DailyTaskFeed::TimeLeft() const {
    return LocalizationManager::GetTimeStringFromTimeStampSec(_model->SecondsLeft());
}

bool DailyTaskFeed::IsTimeToRefresh(Seconds dt) {
    if (!_model) return false;
    _timer += dt;
    if (_timer < Seconds(1)) return false;
    // The excess is dropped: 0.9 s plus 0.3 s gives one refresh and starts again from 0.
    _timer = {};
    return true;
}

}  // namespace Tindra
