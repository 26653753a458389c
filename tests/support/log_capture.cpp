/*
 * Collects log events in a recorder that is attached to the log repository for as long as the
 * capture lives. Logging appends to the recorder's list under a lock. The queries take a copy
 * through `Events` and search that, so they hold no lock while they filter.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <mutex>

#include "engine/log/log_repository.h"

namespace Testing {

using namespace Engine;

namespace {

bool Mentions(const LogEvent& event, std::string_view text) {
    return event.message.find(text) != std::string::npos || event.exception.find(text) != std::string::npos;
}

}  // namespace

// The mutex guards `events`, since work off the frame loop may log while the test reads.
struct LogCapture::Recorder final : LogAppender {
    void Append(const LogEvent& event) override {
        const std::scoped_lock lock(mutex);
        events.push_back(event);
    }

    std::mutex mutex;
    std::vector<LogEvent> events;
};

LogCapture::LogCapture() : _recorder(std::make_shared<Recorder>()) {
    LogRepository::Instance().AddAppender(_recorder);
}

LogCapture::~LogCapture() {
    LogRepository::Instance().RemoveAppender(*_recorder);
}

std::vector<LogEvent> LogCapture::Events() const {
    const std::scoped_lock lock(_recorder->mutex);
    return _recorder->events;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& event : Events()) {
        if (event.level == level) messages.push_back(event.message);
    }
    return messages;
}

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> messages;
    for (const auto& event : Events()) {
        // Relies on the levels being declared in order of severity, with `Warn` below the errors.
        if (event.level >= LogLevel::Warn) messages.push_back(event.message);
    }
    return messages;
}

bool LogCapture::Contains(std::string_view text) const {
    // An empty text matches any event, so this then tells whether anything was logged at all.
    return std::ranges::any_of(Events(), [&](const LogEvent& event) { return Mentions(event, text); });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::ranges::any_of(
        Events(), [&](const LogEvent& event) { return event.level == level && Mentions(event, text); });
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_recorder->mutex);
    _recorder->events.clear();
}

}  // namespace Testing
