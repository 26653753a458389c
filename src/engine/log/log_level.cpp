/*
 * Converts levels to and from their names through one table indexed by the enumerator's value, so
 * its order must match LogLevel.
 */
#include "engine/log/log_level.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 6> cNames{"DEBUG", "INFO", "WARN", "ERROR", "FATAL", "OFF"};

}  // namespace

std::string_view DisplayName(LogLevel level) {
    return cNames.at(static_cast<size_t>(level));
}

std::optional<LogLevel> ParseLogLevel(std::string_view displayName) {
    // The match is exact: "debug" gives nullopt.
    const auto found = std::ranges::find(cNames, displayName);
    if (found == cNames.end()) return std::nullopt;
    return static_cast<LogLevel>(found - cNames.begin());
}

}  // namespace Engine
