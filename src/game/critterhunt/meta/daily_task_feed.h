// Keeps a view up to date with the daily task: its model, and the time that is left.
#pragma once

#include <functional>

#include "engine/core/seconds.h"
#include "game/shared/critterhunt/hog_daily_manager_interface.h"

namespace Tindra {

class DailyTaskFeed final {
public:
    // `onUpdated` gets each later model, until the next call or `Stop`.
    void Follow(HogDailyModelPtr model, std::function<void(HogDailyModelPtr)> onUpdated);
    void Stop() { _subscription.Reset(); }

    const HogDailyModel& Model() const { return *_model; }
    std::string TimeLeft() const;
    // True once a second while there is a model.
    bool IsTimeToRefresh(Engine::Seconds dt);

private:
    HogDailyModelPtr _model;
    Engine::Seconds _timer{0};
    Engine::Subscription _subscription;
};

}  // namespace Tindra
