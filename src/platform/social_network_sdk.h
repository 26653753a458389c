// The social network's service, as far as app events go. Its callbacks come later, on the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"
#include "platform/adapters.h"

namespace Platform {

using AppEventParameters = Engine::OrderedMap<
    std::string, std::variant<bool, std::int32_t, std::uint32_t, std::int64_t, float, double, std::string>>;

class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    // `onComplete` also follows a failure. `onHideApp` tells when the service covers the game and uncovers
    // it.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideApp) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool isEnabled) = 0;
    virtual void ActivateApp() = 0;

    // The parameters may be null.
    virtual void LogAppEvent(const std::string& name, const AppEventParameters* parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace Platform
