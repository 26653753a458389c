// The colouring scene's banner, and its interstitial on returning to the game.
#pragma once

#include "data/profiles/records/profile_types.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scope.h"

namespace Tindra {

// Without an advertisement manager it does nothing.
class CoreAds final {
public:
    // Has every format loaded, and shows the banner once there is one, unless the picture is finished.
    void SetupAds(Orvane::MatchProgressPtr progress);
    // For good: a banner that is yet to load is not shown either.
    void HideBanner();
    void ShowOnResumeInterstitial();
    void Clear();

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    void OnBannerReadyChanged(bool isReady);
    Engine::Task<> ShowBannerWithDelay(Engine::CancellationToken token);

    Orvane::MatchProgressPtr _progress;
    Engine::Subscription _bannerReady;
    Engine::CancellationTokenSource _bannerWait;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
