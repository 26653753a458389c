// The stand-in for interstitials or for rewarded ads.
#pragma once

#include "platform/ads_sdk.h"
#include "platform/desktop/ads/full_screen_ad_view.h"

namespace Platform {

class PlaceholderFullScreenAds final : public IFullScreenAds {
public:
    // The two kinds share the view, since only one ad can be up.
    PlaceholderFullScreenAds(FullScreenAdKind kind, Engine::Handle<FullScreenAdView>& view)
        : _kind(kind), _view(view) {}

    void Load(const std::string& adUnitId) override;
    void Show(const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

private:
    const char* Format() const { return _kind == FullScreenAdKind::Rewarded ? "REWARDED" : "INTER"; }
    void Display(const AdInfo& info);

    FullScreenAdKind _kind;
    Engine::Handle<FullScreenAdView>& _view;
    bool _isLoaded = false;
};

}  // namespace Platform
