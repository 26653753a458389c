// Always reachable with the built-in content or a server on this machine; else while an interface is up.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/reachability.h"

namespace Platform {

class DesktopReachability final : public IReachability {
public:
    explicit DesktopReachability(const std::optional<std::string>& server);

    bool IsReachable() const override;

private:
    bool _needsNetwork;
    mutable bool _isInterfaceUp = false;
    mutable std::chrono::steady_clock::time_point _nextLook;
};

}  // namespace Platform
