// Looks up host names and addresses.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

struct IpAddress {
    enum class Family { V4, V6 };

    Family family = Family::V4;
    std::string text;

    static std::optional<IpAddress> Parse(const std::string& text);
    bool operator==(const IpAddress&) const = default;
};

class DnsError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Both calls block, and throw DnsError when the look-up fails.
class IDns {
public:
    virtual ~IDns() = default;

    // None when the time-out passes first; zero is no limit.
    virtual std::optional<std::vector<IpAddress>> AddressesOf(const std::string& host,
                                                              std::chrono::duration<double> timeout) = 0;
    virtual std::string HostNameOf(const IpAddress& address) = 0;
};

class SystemDns final : public IDns {
public:
    std::optional<std::vector<IpAddress>> AddressesOf(const std::string& host,
                                                      std::chrono::duration<double> timeout) override;
    std::string HostNameOf(const IpAddress& address) override;
};

}  // namespace Engine
