/*
 * Wraps the system's blocking resolver in both directions. Query gets the address list and NameOf
 * turns an entry into text; their flags decide whether a name is looked up or only digits are read
 * and written. Check turns the resolver's error codes into DnsError.
 */
#include "engine/net/dns.h"

#include <array>
#include <future>
#include <thread>

#include <netdb.h>

namespace Engine {
namespace {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

void Check(int result) {
    if (result != 0) throw DnsError(gai_strerror(result));
}

AddressList Query(const std::string& host, int flags) {
    // With a socket type given, an address is not repeated for each type.
    const addrinfo hints{.ai_flags = flags, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    Check(getaddrinfo(host.c_str(), nullptr, &hints, &first));
    return {first, freeaddrinfo};
}

std::string NameOf(const addrinfo& entry, int flags) {
    std::array<char, NI_MAXHOST> name{};
    Check(getnameinfo(entry.ai_addr, entry.ai_addrlen, name.data(), name.size(), nullptr, 0, flags));
    return name.data();
}

std::vector<IpAddress> LookUp(const std::string& host, int flags) {
    std::vector<IpAddress> addresses;
    const auto list = Query(host, flags);
    for (const auto* entry = list.get(); entry; entry = entry->ai_next) {
        addresses.push_back(
            {.family = entry->ai_family == AF_INET6 ? IpAddress::Family::V6 : IpAddress::Family::V4,
             .text = NameOf(*entry, NI_NUMERICHOST)});
    }
    return addresses;
}

}  // namespace

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
    try {
        // AI_NUMERICHOST rules out a name look-up, so a host name gives none. The text comes back
        // in the system's form: "0:0:0:0:0:0:0:1" becomes "::1".
        return LookUp(text, AI_NUMERICHOST).at(0);
    } catch (const DnsError&) {
        return std::nullopt;
    }
}

std::optional<std::vector<IpAddress>> SystemDns::AddressesOf(const std::string& host,
                                                             std::chrono::duration<double> timeout) {
    if (timeout.count() <= 0) return LookUp(host, 0);

    // The system's look-up cannot be stopped, so one that is too slow is left to end by itself.
    std::packaged_task<std::vector<IpAddress>()> lookUp([host] { return LookUp(host, 0); });
    // Unlike a future from std::async, this one does not wait in its destructor, so a time-out
    // returns at once.
    auto addresses = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    if (addresses.wait_for(timeout) != std::future_status::ready) return std::nullopt;
    // Rethrows a DnsError from the thread.
    return addresses.get();
}

std::string SystemDns::HostNameOf(const IpAddress& address) {
    // NI_NAMEREQD makes an address without a name an error, where its digits would otherwise be
    // returned.
    return NameOf(*Query(address.text, AI_NUMERICHOST), NI_NAMEREQD);
}

}  // namespace Engine
