/*
 * Holds the levels, appenders and properties of the process behind one mutex, and passes events on
 * to the appenders. A logger asks LevelOf first and calls Dispatch for what passes; each
 * appender's threshold then filters once more. Dispatch copies what it needs under the lock and
 * calls the appenders after releasing it, so they may run on several threads at once.
 */
#include "engine/log/log_repository.h"

#include <algorithm>

#include <unistd.h>

namespace Engine {
namespace {

std::string ThreadName() {
    // On Linux the main thread's id equals the process id.
    return gettid() == getpid() ? "main" : std::to_string(gettid());
}

void AppendGuarded(LogAppender& appender, const LogEvent& event) {
    // A failing appender must neither keep the event from the others nor throw into the code that
    // logged. The failure goes straight to the console, since logging it here would be dropped.
    try {
        appender.Append(event);
    } catch (const std::exception& error) {
        WriteToConsole(LogLevel::Error, fmt::format("A log appender failed: {0}", error.what()));
    }
}

}  // namespace

LogRepository& LogRepository::Instance() {
    // Never destroyed, so that destructors of statics may still log.
    static auto* const instance = new LogRepository;
    return *instance;
}

void LogRepository::SetRootLevel(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    _rootLevel = level;
}

void LogRepository::SetLevel(std::string logger, LogLevel level) {
    const std::scoped_lock lock(_mutex);
    _levels[std::move(logger)] = level;
}

LogLevel LogRepository::LevelOf(std::string_view logger) const {
    const std::scoped_lock lock(_mutex);
    // A level applies to exactly this name; names that share a prefix inherit nothing.
    const auto own = _levels.find(logger);
    const auto level = own == _levels.end() ? _rootLevel : own->second;
    // Without an appender, Debug and Info are raised to Warn, while a stricter level such as Error
    // stays.
    return _destinations.empty() ? std::max(level, LogLevel::Warn) : level;
}

void LogRepository::AddAppender(std::shared_ptr<LogAppender> appender, LogLevel threshold) {
    const std::scoped_lock lock(_mutex);
    _destinations.push_back({std::move(appender), threshold});
}

void LogRepository::RemoveAppender(const LogAppender& appender) {
    std::vector<Destination> before;  // outlives the lock: an appender may log as it closes
    const std::scoped_lock lock(_mutex);
    before = _destinations;
    std::erase_if(_destinations, [&](const Destination& each) { return each.appender.get() == &appender; });
}

void LogRepository::SetProperty(const std::string& key, std::string value) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::ranges::find(_properties, key, &LogFields::value_type::first);
    if (found == _properties.end()) {
        _properties.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void LogRepository::ResetConfiguration() {
    const std::scoped_lock lock(_mutex);
    _rootLevel = LogLevel::Debug;
    _levels.clear();
    _properties.clear();
}

void LogRepository::Dispatch(LogEvent event) {
    thread_local bool isDispatching = false;
    // An appender that logs would otherwise come back here without end. The flag is per thread, so
    // other threads' events still get through.
    if (isDispatching) return;

    event.time = std::chrono::system_clock::now();
    event.thread = ThreadName();
    std::vector<Destination> destinations;
    {
        const std::scoped_lock lock(_mutex);
        event.properties = _properties;
        // The copied pointers keep an appender alive until the loop ends, even if it is removed
        // meanwhile; it may then still receive this event.
        destinations = _destinations;
    }
    if (destinations.empty()) WriteToConsole(event.level, LogLayout().Render(event));

    isDispatching = true;
    for (const auto& [appender, threshold] : destinations) {
        if (event.level >= threshold) AppendGuarded(*appender, event);
    }
    isDispatching = false;
}

}  // namespace Engine
