// The ads-mediation service. Its events come on the frame loop, never inside the call that causes them.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "platform/adapters.h"

namespace Platform {

struct AdsConfiguration {
    std::string countryCode;
};

struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string network;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  // US dollars
    std::string revenuePrecision;
    std::string waterfallName;
};

struct AdError {
    int code = 0;
    std::string message;
    int networkCode = 0;
    std::string networkMessage;
    std::string loadFailureInfo;
    std::string waterfall;
};

// Banners are measured in points, of which an inch has 160.
struct AdsDisplay {
    bool isTablet = false;
    float density = 1;          // pixels in a point
    Engine::Vec2 safeArea{0};   // pixels
    float bottomSafeInset = 0;  // pixels

    int BannerWidth() const { return isTablet ? 728 : 320; }
    int BannerHeight() const { return isTablet ? 90 : 50; }
};

struct AdEvents {
    Engine::Event<const AdInfo&> OnLoaded;
    Engine::Event<const AdError&> OnLoadFailed;
    // For a banner these two mean that a tap expanded it, and that it collapsed again.
    Engine::Event<const AdInfo&> OnDisplayed;
    Engine::Event<const AdInfo&> OnHidden;
    Engine::Event<const AdInfo&> OnRevenuePaid;
};

class IFullScreenAds : public AdEvents {
public:
    virtual ~IFullScreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    Engine::Event<const AdError&, const AdInfo&> OnDisplayFailed;
    // Rewarded ads only, before they are hidden.
    Engine::Event<const AdInfo&> OnRewardReceived;
};

// The one banner. Creating it starts its first load; it is hidden until shown.
class IBannerAds : public AdEvents {
public:
    virtual ~IBannerAds() = default;

    virtual void CreateAtBottomCenter(const std::string& adUnitId) = 0;
    // Its top left corner, in points from that of the safe area.
    virtual void CreateAt(const std::string& adUnitId, Engine::Vec2 position) = 0;
    virtual void Load() = 0;
    // Makes a destroyed banner anew.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    virtual void SetPlacement(const std::string& placement) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetBackgroundColor(const Engine::Color& color) = 0;
    virtual void SetCustomData(const std::string& customData) = 0;
    virtual void SetAutoRefresh(bool isOn) = 0;
};

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    // Every call is answered by OnInitialized.
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    // For the next full-screen ad.
    virtual void SetMuted(bool isMuted) = 0;

    virtual AdsConfiguration Configuration() const = 0;
    virtual AdsDisplay Display() const = 0;

    virtual IBannerAds& Banner() = 0;
    virtual IFullScreenAds& Interstitial() = 0;
    virtual IFullScreenAds& Rewarded() = 0;

    Engine::Event<const AdsConfiguration&> OnInitialized;
};

}  // namespace Platform
