// One log record on its way to the backend.
#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace Orvane {

struct OnlineLoggingEvent {
    Engine::OrderedMap<std::string, std::string> LogData;
};

// One line of JSON, with the keys in camel case and U+FFFD for whatever is not UTF-8.
std::string ToJsonLine(const OnlineLoggingEvent& event);

}  // namespace Orvane
