// How serious a logged line is.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warn, Error, Fatal, Off };

// "DEBUG", "INFO", "WARN", "ERROR", "FATAL" or "OFF".
std::string_view DisplayName(LogLevel level);
std::optional<LogLevel> ParseLogLevel(std::string_view displayName);

}  // namespace Engine
