// The attribution service, which ties an install to a campaign and hears of its conversions and ad revenue.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "platform/adapters.h"

namespace Platform {

struct Attribution {
    std::string trackerToken;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

struct AttributionConfig {
    std::string appToken;
    bool isProduction = false;
    std::string socialNetworkAppId;
    bool logsOnlyErrors = false;
    std::string externalDeviceId;
    bool sendsInBackground = false;
    bool opensDeferredDeepLinks = false;
    bool readsLinksFromClipboard = false;

    // All are needed.
    std::function<void(bool isTracked)> onEvent;
    std::function<void(bool isTracked)> onSession;
    std::function<void(const std::optional<std::string>& link)> onDeferredDeepLink;
    std::function<void(const Attribution&)> onAttributionChanged;
};

// Its source is the ads-mediation service.
struct AdRevenue {
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
    Engine::OrderedMap<std::string, std::string> callbackParameters;
};

// Callbacks come later, on the frame loop.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // False when the service is not there.
    virtual bool Start(AttributionConfig config) = 0;
    // Neither is answered while the service does not know.
    virtual void GetAttribution(std::function<void(const Attribution&)> answer) = 0;
    virtual void GetAdid(std::function<void(const std::string&)> answer) = 0;

    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
};

}  // namespace Platform
