// The real ads manager over `platform.ads`, for a test of ads_analytics or above. It needs tables
// (game_data.h).
#pragma once

#include "ads_analytics/ads/advertisement_manager.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/scene/object.h"
#include "support/frames.h"

namespace Testing {

// Bound and started, with all three formats prepared and, unless scripted otherwise, ready.
inline Orvane::AdvertisementManager& StartAds() {
    auto& ads = Engine::Object::Create("AdvertisementManager").Add<Orvane::AdvertisementManager>();
    ads.StartUp(Orvane::GameConfigsAccessor::Instance()->ConfigAdsTypes());
    ads.PrepareBanner();
    ads.PrepareInterstitial();
    ads.PrepareRewarded();
    StepFrames(2);
    return ads;
}

}  // namespace Testing
