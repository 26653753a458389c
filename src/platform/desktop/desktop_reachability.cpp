/*
 * Answers whether the network can be used by looking for a running interface other than loopback,
 * with an IPv4 or IPv6 address. Without a remote server the answer is yes, with no look at all.
 * The last look is kept for a second, so frequent calls stay cheap.
 */
#include "platform/desktop/desktop_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/net/url.h"

namespace Platform {
namespace {

constexpr std::chrono::seconds cLookPeriod{1};

bool IsAnyInterfaceUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // cannot tell: let the request find out
    // Frees the list on the early return too.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const auto* each = first; each; each = each->ifa_next) {
        // An interface may have no address at all.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Masks three flags and wants exactly two of them, so a set loopback bit fails the
        // comparison.
        const bool isUp = (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

DesktopReachability::DesktopReachability(const std::optional<std::string>& server)
    : _needsNetwork(server && !Engine::IsLoopback(*server)) {}

bool DesktopReachability::IsReachable() const {
    if (!_needsNetwork) return true;
    if (const auto now = std::chrono::steady_clock::now(); now >= _nextLook) {
        _isInterfaceUp = IsAnyInterfaceUp();
        _nextLook = now + cLookPeriod;
    }
    return _isInterfaceUp;
}

}  // namespace Platform
