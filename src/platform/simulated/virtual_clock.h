// A clock that moves only when it is told to, so that a week can pass in a millisecond.
#pragma once

#include <atomic>

#include "platform/clock.h"

namespace Platform {

class VirtualClock final : public IClock {
public:
    explicit VirtualClock(WallTime now, std::chrono::minutes utcOffset = {})
        : _now(now), _utcOffset(utcOffset) {}

    WallTime Now() const override { return _now; }
    std::chrono::duration<double> Elapsed() const override { return _elapsed.load(); }
    std::chrono::minutes UtcOffset(WallTime) const override { return _utcOffset; }

    void Advance(std::chrono::duration<double> time) {
        const auto step = std::chrono::round<WallTime::duration>(time);
        _now = _now.load() + step;
        _elapsed = _elapsed.load() + step;
    }

    // As when the player sets the device's clock: no time elapses.
    void SetNow(WallTime now) { _now = now; }
    void SetUtcOffset(std::chrono::minutes offset) { _utcOffset = offset; }

private:
    std::atomic<WallTime> _now;
    std::atomic<WallTime::duration> _elapsed{};
    std::atomic<std::chrono::minutes> _utcOffset;
};

}  // namespace Platform
