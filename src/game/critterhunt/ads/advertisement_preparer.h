// Has the three kinds of ad loaded as the hidden-pet scene starts.
#pragma once

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/scope/resolver.h"
#include "frame/locator/di.h"

namespace Tindra {

class AdvertisementPreparer final : public Engine::IInitializable {
public:
    void Initialize() override {
        if (!_advertisementManager.HasValue()) return;
        _advertisementManager->PrepareBanner();
        _advertisementManager->PrepareInterstitial();
        _advertisementManager->PrepareRewarded();
    }

private:
    Orvane::DIVar<Orvane::IAdvertisementManager> _advertisementManager;
};

}  // namespace Tindra
