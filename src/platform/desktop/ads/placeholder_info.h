// What the service reports about a placeholder.
#pragma once

#include "platform/ads_sdk.h"

namespace Platform {

inline AdInfo PlaceholderInfo(std::string adUnitId, std::string format, std::string placement = {}) {
    return {.adUnitId = std::move(adUnitId),
            .format = std::move(format),
            .network = "placeholder",
            .placement = std::move(placement),
            .revenuePrecision = "exact"};
}

}  // namespace Platform
