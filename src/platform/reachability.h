// Whether the device believes that it has a way to the game's servers.
#pragma once

#include "platform/adapters.h"

namespace Platform {

class IReachability {
public:
    virtual ~IReachability() = default;

    // Cheap enough to ask every frame. Only a request can tell for sure.
    virtual bool IsReachable() const = 0;
};

}  // namespace Platform
