/*
 * Turns a log event into one line of text, and writes finished lines to standard error. The
 * pattern's arguments are named, so it may order them freely or leave some out; the event's fields
 * and properties are not rendered.
 */
#include "engine/log/log_appender.h"

#include <cstdio>

#include <fmt/chrono.h>
#include <unistd.h>

namespace Engine {
namespace {

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
    // Rounding down keeps the rest within 0 to 999 milliseconds: 12.9996 seconds gives 12 and 999,
    // never 1000.
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{0:%F %T}.{1:03}", fmt::localtime(std::chrono::system_clock::to_time_t(second)),
                       std::chrono::floor<std::chrono::milliseconds>(time - second).count());
}

}  // namespace

LogLayout::LogLayout(std::string pattern) : _pattern(std::move(pattern)) {
    Render({});  // a bad pattern fails here, not at the first line
}

std::string LogLayout::Render(const LogEvent& event) const {
    auto line = fmt::format(fmt::runtime(_pattern), fmt::arg("time", LocalTimeText(event.time)),
                            fmt::arg("level", DisplayName(event.level)), fmt::arg("thread", event.thread),
                            fmt::arg("logger", event.logger), fmt::arg("message", event.message));
    if (!event.exception.empty()) line += " (" + event.exception + ")";
    return line;
}

void WriteToConsole(LogLevel level, std::string_view line) {
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    constexpr std::string_view cRed = "\033[31m", cYellow = "\033[33m", cPlain = "\033[0m";
    const auto text = isTerminal && level >= LogLevel::Warn
                          ? fmt::format("{0}{1}{2}\n", level == LogLevel::Warn ? cYellow : cRed, line, cPlain)
                          : fmt::format("{0}\n", line);
    // Text and line break go out in one call, so that lines from several threads do not mix.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace Engine
