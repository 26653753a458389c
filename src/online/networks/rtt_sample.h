// What the four time stamps of one request and its reply tell, in their own unit.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace Orvane {

struct RttSample {
    constexpr RttSample(std::int64_t clientSendTime, std::int64_t serverReceiveTime,
                        std::int64_t serverSendTime, std::int64_t clientReceiveTime)
        : rtt((serverReceiveTime - clientSendTime) + (clientReceiveTime - serverSendTime)),
          latency(rtt / 2),
          serverTimeOffset(serverReceiveTime - clientSendTime - latency) {}

    constexpr std::weak_ordering operator<=>(const RttSample& other) const { return rtt <=> other.rtt; }

    std::string ToString() const {
        return fmt::format("RttSample(rtt {0}, latency {1}, serverOffset {2})", rtt, latency,
                           serverTimeOffset);
    }

    std::int64_t rtt;  // there and back, without the server's own time
    std::int64_t latency;
    std::int64_t serverTimeOffset;  // the server's clock minus the client's
};

}  // namespace Orvane
