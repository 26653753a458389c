#include "online/networks/dns_resolver.h"

#include "platform/network.h"

namespace Orvane {

using namespace Engine;

void DNSResolver::Resolve(IpAddress hostAddress) {
    _isCompleted = false;
    _ipv4Addresses.clear();
    _ipv6Addresses.clear();

    Addresses found{hostAddress};
    try {
        auto& dns = Platform::Get<IDns>();
        found = dns.AddressesOf(dns.HostNameOf(hostAddress), /*timeout=*/{}).value_or(found);
    } catch (const DnsError& error) {
        _errorMessage = error.what();
    }
    for (IpAddress& address : found)
        (address.family == IpAddress::Family::V6 ? _ipv6Addresses : _ipv4Addresses)
            .push_back(std::move(address));
    _isCompleted = true;
}

}  // namespace Orvane
