/*
 * Reads wall time, run time and the local zone from the system.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace Platform {

WallTime SystemClock::Now() const {
    return std::chrono::system_clock::now();
}

// Steady, so setting the system's clock does not shift it.
std::chrono::duration<double> SystemClock::Elapsed() const {
    return std::chrono::steady_clock::now() - _start;
}

std::chrono::minutes SystemClock::UtcOffset(WallTime at) const {
    // The offset is that of the given moment, daylight saving included: 19800 seconds give 330
    // minutes.
    const auto time = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    tzset();  // the zone may have changed while the game runs
    localtime_r(&time, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace Platform
