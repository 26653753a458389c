// The main screen's ads: the banner, and an interstitial for a player who comes back to the game.
#pragma once

#include "engine/tasks/task.h"

namespace Tindra {

// Without an advertisement manager it does nothing.
class MetaAds final {
public:
    // The banner follows a second after it is ready.
    void Setup();
    void ShowOnResumeInterstitial();
    void CancelShowingBanner() { _bannerDelay.Stop(); }
    // Both keep the banner from coming back.
    void HideBanner();
    void Clear();

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    void OnBannerAdsReadyOnChanged(bool isReady);
    Engine::Task<> ShowBannerWithDelay();

    Engine::Subscription _bannerReady;
    Engine::Task<> _bannerDelay;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
