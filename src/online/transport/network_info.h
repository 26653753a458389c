// Whether the device believes that it is online.
#pragma once

#include "platform/adapters.h"
#include "platform/reachability.h"

namespace Orvane::NetworkInfo {

inline bool IsNetworkReachable() {
    return Platform::Get<Platform::IReachability>().IsReachable();
}

}  // namespace Orvane::NetworkInfo
