// The device's clocks and its time zone.
#pragma once

#include <chrono>

#include "platform/adapters.h"

namespace Platform {

using WallTime = std::chrono::system_clock::time_point;

// An adapter may be read from any thread.
class IClock {
public:
    virtual ~IClock() = default;

    // UTC. The player can set it, so it may jump either way.
    virtual WallTime Now() const = 0;
    // Since the program started; never goes back.
    virtual std::chrono::duration<double> Elapsed() const = 0;
    // Local time minus UTC at that moment.
    virtual std::chrono::minutes UtcOffset(WallTime at) const = 0;

    std::chrono::local_time<WallTime::duration> LocalNow() const {
        const auto now = Now();
        return std::chrono::local_time<WallTime::duration>(now.time_since_epoch() + UtcOffset(now));
    }
};

}  // namespace Platform
