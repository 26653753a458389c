// The log shipping's own diagnostics. They go straight to the console, or they would be shipped in turn.
#pragma once

#include <fmt/chrono.h>

#include "engine/log/log_appender.h"

namespace Orvane::InternalLogger {

template <class... Args>
void Log(bool isDebugOn, fmt::format_string<Args...> message, Args&&... args) {
    using namespace std::chrono;
    if (!isDebugOn) return;
    const auto now = system_clock::now();
    const auto hundredths = floor<duration<int, std::centi>>(now - floor<seconds>(now)).count();
    Engine::WriteToConsole(
        Engine::LogLevel::Info,
        fmt::format("{0:%T}.{1:02} - OnlineLog - {2}", fmt::localtime(system_clock::to_time_t(now)),
                    hundredths, fmt::format(message, std::forward<Args>(args)...)));
}

}  // namespace Orvane::InternalLogger
