// A destination of log events, and the event that it is given.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/log/logger.h"

namespace Engine {

struct LogEvent {
    std::chrono::system_clock::time_point time;
    std::string logger;
    LogLevel level = LogLevel::Info;
    std::string thread;
    std::string message;
    std::string exception;
    LogFields fields;      // the message's own named values
    LogFields properties;  // the repository's, the same on every event
};

// Turns an event into a line. The pattern may use {time}, {level}, {thread}, {logger} and {message};
// an exception follows on the same line.
class LogLayout final {
public:
    // Throws fmt::format_error for a bad pattern.
    explicit LogLayout(std::string pattern = "{time} {level:<5} {logger}: {message}");

    std::string Render(const LogEvent& event) const;

private:
    std::string _pattern;
};

class LogAppender {
public:
    virtual ~LogAppender() = default;

    // Called on whichever thread logs, so possibly on several at once. What it logs itself is dropped.
    virtual void Append(const LogEvent& event) = 0;
};

// The engine's console: standard error, so that a tool's own output stays clean.
void WriteToConsole(LogLevel level, std::string_view line);

}  // namespace Engine
