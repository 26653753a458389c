// The ad banner below a hidden-pet level. The first level has none.
#pragma once

#include "engine/core/event.h"
#include "engine/scope/resolver.h"
#include "frame/locator/di.h"

namespace Orvane {
class IAdvertisementManager;
}

namespace Tindra {

class IBannerService {
public:
    virtual ~IBannerService() = default;

    // Now, or whenever a banner becomes ready until it is hidden.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetCurrentLevelIndex(int levelIndex) = 0;
};

class BannerService final : public IBannerService, public Engine::IInitializable, public Engine::IDisposable {
public:
    // The main screen leaves its own banner up, where it would cover the HUD.
    void Initialize() override { HideBanner(); }

    void ShowBanner() override;
    void HideBanner() override;
    void SetCurrentLevelIndex(int levelIndex) override { _currentLevelIndex = levelIndex; }
    void Dispose() override { HideBanner(); }

private:
    void RequestBanner() const;

    Orvane::DIVar<Orvane::IAdvertisementManager> _adsManager;
    int _currentLevelIndex = 0;
    Engine::Subscription _bannerReady;
};

}  // namespace Tindra
