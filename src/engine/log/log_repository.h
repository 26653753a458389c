// The process's logging set-up: which levels pass, and which appenders receive them.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/log/log_appender.h"

namespace Engine {

// Safe on any thread. While it has no appender, warnings and worse go to the console.
class LogRepository final {
public:
    static LogRepository& Instance();

    void SetRootLevel(LogLevel level);
    void SetLevel(std::string logger, LogLevel level);
    LogLevel LevelOf(std::string_view logger) const;

    void AddAppender(std::shared_ptr<LogAppender> appender, LogLevel threshold = LogLevel::Debug);
    void RemoveAppender(const LogAppender& appender);

    // Attached to every later event.
    void SetProperty(const std::string& key, std::string value);

    // Forgets the levels and properties. An appender stays until whoever added it removes it.
    void ResetConfiguration();

    // Stamps the event with the time, the thread and the properties, and hands it to the appenders.
    void Dispatch(LogEvent event);

private:
    struct Destination {
        std::shared_ptr<LogAppender> appender;
        LogLevel threshold;
    };

    LogRepository() = default;

    mutable std::mutex _mutex;
    LogLevel _rootLevel = LogLevel::Debug;
    std::map<std::string, LogLevel, std::less<>> _levels;
    std::vector<Destination> _destinations;
    LogFields _properties;
};

}  // namespace Engine
