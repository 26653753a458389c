// The operating system's clocks and time zone.
#pragma once

#include "platform/clock.h"

namespace Platform {

class SystemClock final : public IClock {
public:
    WallTime Now() const override;
    std::chrono::duration<double> Elapsed() const override;
    std::chrono::minutes UtcOffset(WallTime at) const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace Platform
