// Reads the XML that says which levels are logged and where to; content/resources/Logging/ holds the game's.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/log/log_appender.h"

namespace Orvane {

struct LogConfiguration {
    struct Destination {
        std::shared_ptr<Engine::LogAppender> appender;
        Engine::LogLevel threshold;
    };

    // Throws when the XML is malformed or names an unknown appender or level. A log file that cannot be
    // opened is only left out.
    static LogConfiguration Parse(const std::string& xml, const std::string& defaultFileName);

    Engine::LogLevel rootLevel = Engine::LogLevel::Debug;
    Engine::LogLevel onlineLevel = Engine::LogLevel::Debug;
    std::map<std::string, Engine::LogLevel> loggerLevels;
    std::vector<Destination> destinations;
};

}  // namespace Orvane
