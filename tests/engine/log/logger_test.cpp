/*
 * Writes lines through named loggers and checks what a LogCapture collected of them. Levels,
 * properties and appenders are set on one shared LogRepository instance, so the fixture resets its
 * configuration after each test. The last test also logs from four threads at once and from within
 * an appender.
 */
#include "engine/log/logger.h"

#include <thread>

#include "engine/core/scope_guard.h"
#include "engine/log/log_repository.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const Logger cLog{"Painter"};

class LoggerTest : public testing::Test {
protected:
    // Runs while the capture still exists, since members are destroyed after the destructor's
    // body.
    ~LoggerTest() override { repository.ResetConfiguration(); }

    LogRepository& repository = LogRepository::Instance();
    Testing::LogCapture log;
};

TEST_F(LoggerTest, FillsPlaceholdersAndSurvivesBadFormats) {
    enum class Brush { Thin, Wide };
    // The indices, not the order of the arguments, decide the places, and Brush::Wide prints as
    // its number, 1.
    cLog.Info("{1} {0} {2}", Brush::Wide, std::filesystem::path("a/b"), "c");
    // Without arguments the text is kept as it is, so its braces do no harm.
    cLog.Info(R"({"as": "it stands"})");
    cLog.Info("{0} {7}", 1);
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre("a/b 1 c", R"({"as": "it stands"})", StartsWith("{0} {7} [bad log format")));
}

TEST_F(LoggerTest, EventCarriesCausesAndProperties) {
    repository.SetProperty("File", "old");
    repository.SetProperty("File", "new");
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& error) {
        cLog.Error(error, "failed {0}", 3);
    }
    const auto event = log.Events().at(0);
    EXPECT_EQ(LogLayout("{level} [{thread}] {logger}: {message}").Render(event),
              "ERROR [main] Painter: failed 3 (outer ---> inner)");
    EXPECT_EQ(event.properties, (LogFields{{"File", "new"}}));
}

TEST_F(LoggerTest, OwnLevelOverridesTheRoot) {
    repository.SetRootLevel(LogLevel::Error);
    repository.SetLevel("Painter", LogLevel::Warn);
    Logger("Other").Warn("hidden");
    cLog.Info("hidden");
    cLog.Warn("shown");
    EXPECT_FALSE(log.Contains("hidden"));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "shown"));
}

TEST_F(LoggerTest, LosesNothingAcrossThreadsEvenWithAnAppenderThatLogs) {
    struct Echo final : LogAppender {
        void Append(const LogEvent&) override { cLog.Info("echo"); }
    };
    const auto echo = std::make_shared<Echo>();
    repository.AddAppender(echo);
    const ScopeGuard remove([&] { repository.RemoveAppender(*echo); });
    {
        // The threads join at the end of this block, so the count below sees all their lines.
        std::array<std::jthread, 4> threads;
        for (auto& thread : threads) {
            thread = std::jthread([] {
                for (int i = 0; i < 100; ++i) cLog.Info("line {0}", i);
            });
        }
    }
    // 4 threads times 100 lines. What an appender logs from within Append must not reach the
    // capture, or there would be more.
    EXPECT_EQ(log.Events().size(), 400U);
}

}  // namespace
}  // namespace Engine
