// The ads of a desktop: labelled placeholders that always load, a frame later, and earn nothing.
#pragma once

#include "platform/desktop/ads/placeholder_banner.h"
#include "platform/desktop/ads/placeholder_full_screen_ads.h"

namespace Platform {

// The accessors hand out references to members, so they hold only as long as this object lives.
class PlaceholderAds final : public IAdsSdk {
public:
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool hasConsent) override;
    void SetMuted(bool isMuted) override;

    AdsConfiguration Configuration() const override;
    AdsDisplay Display() const override;

    IBannerAds& Banner() override { return _banner; }
    IFullScreenAds& Interstitial() override { return _interstitial; }
    IFullScreenAds& Rewarded() override { return _rewarded; }

private:
    // Gets this object because it asks Display() for the measures whenever it is created or
    // placed.
    PlaceholderBanner _banner{*this};
    // Both full-screen kinds are built from this one handle. It has to stay declared above them,
    // since members are initialised in the order of declaration.
    Engine::Handle<FullScreenAdView> _fullScreenView;
    PlaceholderFullScreenAds _interstitial{FullScreenAdKind::Interstitial, _fullScreenView};
    PlaceholderFullScreenAds _rewarded{FullScreenAdKind::Rewarded, _fullScreenView};
};

}  // namespace Platform
