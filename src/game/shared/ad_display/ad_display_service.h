// Shows the ad of a moment behind the blackout: `co_await ads->ShowPlacement(HogMatchStopAdPresenterData{},
// token)`.
#pragma once

#include "engine/tasks/task.h"
#include "game/shared/ad_display/ad_presenter_data.h"

namespace Tindra {

class IAdDisplayService {
public:
    virtual ~IAdDisplayService() = default;

    // True once an interstitial is up, or a rewarded ad has closed with its reward earned. Cancelling ends
    // the wait, not the ad.
    virtual Engine::Task<bool> ShowPlacement(IAdPresenterData data,
                                             Engine::CancellationToken cancellationToken) = 0;
};

class AdDisplayService final : public IAdDisplayService {
public:
    Engine::Task<bool> ShowPlacement(IAdPresenterData data,
                                     Engine::CancellationToken cancellationToken) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    // Outlives its caller, so that the blackout is always taken away again.
    Engine::Task<bool> PresentAsync(IAdPresenterData data);

    Engine::TaskScope _tasks;
};

}  // namespace Tindra
