// Finds all the addresses of the host that one address belongs to, by family.
#pragma once

#include <optional>
#include <vector>

#include "engine/net/dns.h"

namespace Orvane {

class DNSResolver final {
public:
    using Addresses = std::vector<Engine::IpAddress>;

    // Blocks, and never throws: after a failure the address itself is the only result.
    void Resolve(Engine::IpAddress hostAddress);

    bool IsCompleted() const { return _isCompleted; }
    // That of the last failure, which a later success does not clear.
    const std::string& ErrorMessage() const { return _errorMessage; }
    bool HasError() const { return !_errorMessage.empty(); }

    const Addresses& AllIpv4Addresses() const { return _ipv4Addresses; }
    const Addresses& AllIpv6Addresses() const { return _ipv6Addresses; }
    std::optional<Engine::IpAddress> AddressIpv4() const { return Last(_ipv4Addresses); }
    std::optional<Engine::IpAddress> AddressIpv6() const { return Last(_ipv6Addresses); }

private:
    static std::optional<Engine::IpAddress> Last(const Addresses& addresses) {
        return addresses.empty() ? std::nullopt : std::optional(addresses.back());
    }

    Addresses _ipv4Addresses;
    Addresses _ipv6Addresses;
    std::string _errorMessage;
    bool _isCompleted = false;
};

}  // namespace Orvane
