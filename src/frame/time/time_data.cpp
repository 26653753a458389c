/*
 * Reads the device's clock and converts between moments, local readings and Unix times. Server
 * time is the device's time plus an offset held in process-wide state, which UpdateServerTime
 * replaces; until its first call the offset is zero and both clocks agree. The same state holds
 * the start of the session, so SetStartTime must run before GetSessionDurationMs, which otherwise
 * counts from 1970.
 */
#include "frame/time/time_data.h"

#include <algorithm>

#include "frame/locator/process_wide.h"
#include "platform/clock.h"

namespace Orvane::TimeData {
namespace {

using namespace std::chrono;

constexpr std::uint32_t cSecondsPerDay = 86'400;

// The span of the protocol's 32-bit times. The bound keeps a wild header from overflowing the sums.
constexpr std::int64_t cLatestServerTimeMs = std::int64_t{UINT32_MAX} * 1000;

struct State {
    std::int64_t diffTimeMs = 0;
    std::int64_t startTimeMs = 0;
};

minutes UtcOffsetAt(DateTime time) {
    return Platform::Get<Platform::IClock>().UtcOffset(time);
}

// The offset belongs to the moment in UTC, which is what is sought; the second look settles it.
DateTime ToUtc(LocalDateTime local) {
    const DateTime sameReading(local.time_since_epoch());
    // Say the offset goes from +1 to +2 hours at 01:00 UTC, and the local reading is 01:30. The
    // first look, at 01:30 UTC, finds +2 and gives 23:30; the second, at 23:30, finds +1, so the
    // result is 00:30 UTC.
    return sameReading - UtcOffsetAt(sameReading - UtcOffsetAt(sameReading));
}

}  // namespace

minutes DateTimeUtcOffset() {
    return UtcOffsetAt(DateTimeNow());
}

DateTime DateTimeNow() {
    return floor<milliseconds>(Platform::Get<Platform::IClock>().Now());
}

std::int64_t UnixTimeNowMs() {
    return ToUnixTimeMs(DateTimeNow());
}

std::int64_t LocalTimestampSec() {
    return ToUnixTimeLong(DateTimeNow());
}

double UnixTimeNowDouble() {
    return static_cast<double>(LocalTimestampSec());
}

std::uint32_t UnixTimeNow() {
    return ToUnixTime(DateTimeNow());
}

DateTime ServerDateTimeNow() {
    return DateTimeNow() + milliseconds(ProcessWide<State>().diffTimeMs);
}

std::int64_t ServerUnixTimeNowMs() {
    return ToUnixTimeMs(ServerDateTimeNow());
}

double ServerUnixTimeNowDouble() {
    return static_cast<double>(ToUnixTimeLong(ServerDateTimeNow()));
}

std::uint32_t ServerUnixTimeNow() {
    return ToUnixTime(ServerDateTimeNow());
}

std::uint32_t ServerUnixTimeNowDays() {
    // Days change at midnight UTC: second 86,399 is still day 0, and 86,400 begins day 1.
    return ServerUnixTimeNow() / cSecondsPerDay;
}

std::uint32_t ToUnixTime(DateTime time) {
    // Holds for times from 1970 to early 2106; outside that span the cast wraps, so -1 becomes
    // 4,294,967,295.
    return static_cast<std::uint32_t>(ToUnixTimeLong(time));
}

std::uint32_t ToUnixTime(LocalDateTime time) {
    return ToUnixTime(ToUtc(time));
}

std::int64_t ToUnixTimeLong(DateTime time) {
    // Rounds down, also before 1970: -1 ms gives second -1, not 0.
    return floor<seconds>(time).time_since_epoch().count();
}

std::int64_t ToUnixTimeLong(LocalDateTime time) {
    return ToUnixTimeLong(ToUtc(time));
}

std::int64_t ToUnixTimeMs(DateTime time) {
    return time.time_since_epoch().count();
}

std::int64_t ToUnixTimeMs(LocalDateTime time) {
    return ToUnixTimeMs(ToUtc(time));
}

DateTime FromUnixTime(std::uint32_t unixSeconds) {
    return UtcTimeStart + seconds(unixSeconds);
}

LocalDateTime FromUnixTimeNotUtc(std::uint32_t unixSeconds) {
    const DateTime time = FromUnixTime(unixSeconds);
    return LocalDateTime(time.time_since_epoch() + UtcOffsetAt(time));
}

DateTime FromUnixTimeMs(std::int64_t unixMilliseconds) {
    return UtcTimeStart + milliseconds(unixMilliseconds);
}

void UpdateServerTime(std::int64_t serverUnixTimeMs) {
    // The header value is clamped before the subtraction. A server time of 10,500 against a device
    // time of 10,000 stores 500.
    ProcessWide<State>().diffTimeMs =
        std::clamp<std::int64_t>(serverUnixTimeMs, 0, cLatestServerTimeMs) - UnixTimeNowMs();
}

void SetStartTime() {
    ProcessWide<State>().startTimeMs = UnixTimeNowMs();
}

std::int64_t GetSessionDurationMs() {
    // Both ends are device time, so a server update during the session does not alter the
    // duration.
    return UnixTimeNowMs() - ProcessWide<State>().startTimeMs;
}

}  // namespace Orvane::TimeData
