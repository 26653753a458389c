#include "online/networks/address_provider.h"

#include "platform/network.h"

namespace Orvane {

void AddressProvider::SetAddresses(std::optional<Addresses> newAddresses) {
    _addresses = std::move(newAddresses);
    ++_version;
}

AddressProvider::Enumerator::Enumerator(const AddressProvider& provider, std::string hostname,
                                        Engine::Seconds connectTimeout)
    : _provider(&provider),
      _hostname(std::move(hostname)),
      _connectTimeout(std::max(connectTimeout, Engine::Seconds::zero())),
      _version(provider._version),
      _addresses(provider.ImmediateDnsResolve() ? Addresses() : *provider._addresses) {}

bool AddressProvider::Enumerator::MoveNext() {
    CheckVersion();
    if (_index == _addresses.size() && !std::exchange(_hasHostResolvingTry, true)) AppendResolved();
    _current = _index < _addresses.size() ? std::optional(_addresses[_index++]) : std::nullopt;
    return _current.has_value();
}

void AddressProvider::Enumerator::Reset() {
    CheckVersion();
    _current.reset();
    _index = 0;
}

void AddressProvider::Enumerator::CheckVersion() const {
    if (_version != _provider->_version) throw std::logic_error("EnumFailedVersion");
}

void AddressProvider::Enumerator::AppendResolved() {
    const auto resolved = Platform::Get<Engine::IDns>().AddressesOf(_hostname, _connectTimeout);
    if (!resolved) throw Engine::DnsError("DNS resolve timed out!");
    _addresses.insert(_addresses.end(), resolved->begin(), resolved->end());
}

}  // namespace Orvane
