/*
 * Checks the game's clocks and timers against the fixture's simulated device clock, which the
 * tests move by hand. One test sets the server's time and follows it over a day's end and a
 * restart, one converts local times by a zone offset, and one runs timers while the engine's time
 * scale is zero.
 */
#include "frame/time/time_data.h"
#include "frame/time/timer.h"
#include "support/frame_fixture.h"

using namespace Orvane;
using namespace Testing;

using TimeTest = FrameFixture;

TEST_F(TimeTest, TheServerClockRunsOnWithTheDeviceAndOutlivesARestart) {
    EXPECT_EQ(TimeData::ServerUnixTimeNowMs(), TimeData::UnixTimeNowMs());
    constexpr std::int64_t cDay = 86'400'000;
    // One millisecond short of day 100: the day count is still 99, and the time in seconds drops
    // the last 999 ms.
    TimeData::UpdateServerTime(100 * cDay - 1);
    EXPECT_EQ(TimeData::ServerUnixTimeNowDays(), 99u);
    EXPECT_EQ(TimeData::ServerUnixTimeNowDouble(), 100 * 86'400 - 1);

    platform.clock.Advance(1ms);
    EXPECT_EQ(TimeData::GetSessionDurationMs(), 1);
    // The restart zeroes the session's duration but keeps the server's time, now on day 100.
    RenewAppData();
    EXPECT_EQ(TimeData::GetSessionDurationMs(), 0);
    EXPECT_EQ(TimeData::ServerUnixTimeNowDays(), 100u);
    EXPECT_EQ(TimeData::UnixTimeNow(), 1'736'942'400u);
}

TEST_F(TimeTest, LocalTimesConvertThroughTheZone) {
    platform.clock.SetUtcOffset(330min);
    const LocalDateTime local = TimeData::FromUnixTimeNotUtc(60);
    EXPECT_EQ(local.time_since_epoch(), 331min);
    EXPECT_EQ(TimeData::ToUnixTime(local), 60u);
}

TEST_F(TimeTest, ATimerKeepsRealTimeAndMayEndItselfInItsCallback) {
    std::string fired;
    Engine::Time::SetScale(0);
    const Timer immediate(0, [&] { fired += "0"; });
    EXPECT_EQ(fired, "0");

    const Timer negative(-1, [&] { fired += "-"; });
    Timer disposed(1, [&] { fired += "d"; });
    std::unique_ptr<Timer> timer;
    // The callback destroys its own timer, then still writes through its capture, so the running
    // closure has to outlive the reset.
    timer = std::make_unique<Timer>(1s, [&] {
        timer.reset();
        fired += "1";
    });
    Advance(0.9s);
    disposed.Dispose();
    EXPECT_EQ(fired, "0");
    Advance(2s);
    EXPECT_EQ(fired, "01");
    EXPECT_EQ(log.Problems().size(), 1u);
}
