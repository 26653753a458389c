// The device's clock and the server's, which is the device's plus an offset learnt from responses.
#pragma once

#include <chrono>
#include <cstdint>

namespace Orvane {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;  // UTC
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace TimeData {

constexpr DateTime UtcTimeStart{};

std::chrono::minutes DateTimeUtcOffset();

// By the device. The forms in seconds have no fraction.
DateTime DateTimeNow();
std::int64_t UnixTimeNowMs();
std::int64_t LocalTimestampSec();
double UnixTimeNowDouble();
std::uint32_t UnixTimeNow();

// By the server: for whatever must agree with it.
DateTime ServerDateTimeNow();
std::int64_t ServerUnixTimeNowMs();
double ServerUnixTimeNowDouble();
std::uint32_t ServerUnixTimeNow();
std::uint32_t ServerUnixTimeNowDays();

std::uint32_t ToUnixTime(DateTime time);
std::uint32_t ToUnixTime(LocalDateTime time);
std::int64_t ToUnixTimeLong(DateTime time);
std::int64_t ToUnixTimeLong(LocalDateTime time);
std::int64_t ToUnixTimeMs(DateTime time);
std::int64_t ToUnixTimeMs(LocalDateTime time);

DateTime FromUnixTime(std::uint32_t seconds);
LocalDateTime FromUnixTimeNotUtc(std::uint32_t seconds);
DateTime FromUnixTimeMs(std::int64_t milliseconds);

// The newest response wins, and a restart keeps what was learnt.
void UpdateServerTime(std::int64_t serverUnixTimeMs);

void SetStartTime();
std::int64_t GetSessionDurationMs();

}  // namespace TimeData
}  // namespace Orvane
