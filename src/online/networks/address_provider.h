// The addresses to try for a host: the cached ones first, then those of a fresh look-up.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/net/dns.h"

namespace Orvane {

class AddressProvider final {
public:
    using Addresses = std::vector<Engine::IpAddress>;

    static constexpr int ConnectionFailThreshold = 3;

    // Looks the host up at most once, and only when asked for more than the cache holds. Once the provider's
    // addresses have been set again, MoveNext and Reset throw std::logic_error.
    class Enumerator final {
    public:
        Enumerator(const AddressProvider& provider, std::string hostname, Engine::Seconds connectTimeout);

        // Blocks during the look-up, and throws Engine::DnsError when that fails or times out.
        bool MoveNext();
        const std::optional<Engine::IpAddress>& Current() const { return _current; }
        void Reset();

    private:
        void CheckVersion() const;
        void AppendResolved();

        const AddressProvider* _provider;
        std::string _hostname;
        Engine::Seconds _connectTimeout;
        int _version;
        Addresses _addresses;
        std::size_t _index = 0;
        std::optional<Engine::IpAddress> _current;
        bool _hasHostResolvingTry = false;
    };

    struct Enumerable {
        Enumerator GetEnumerator() const { return {addressProvider, hostname, connectTimeout}; }

        const AddressProvider& addressProvider;
        std::string hostname;
        Engine::Seconds connectTimeout;
    };

    // Whether the cache is missing, or has failed too often to be offered ever again.
    bool ImmediateDnsResolve() const { return !_addresses || _failsCount >= ConnectionFailThreshold; }
    void SetAddresses(std::optional<Addresses> newAddresses);
    void ConnectionFailed() { ++_failsCount; }

    // A time-out of zero is no limit.
    Enumerable GetAddressesEnumerable(std::string hostname, Engine::Seconds connectTimeout) const {
        return {*this, std::move(hostname), connectTimeout};
    }

private:
    std::optional<Addresses> _addresses;
    int _version = 0;
    int _failsCount = 0;
};

}  // namespace Orvane
