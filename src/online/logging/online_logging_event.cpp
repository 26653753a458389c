#include "online/logging/online_logging_event.h"

#include "engine/core/json.h"

namespace Orvane {
namespace {

bool IsBetween(char letter, char first, char last) {
    return letter >= first && letter <= last;
}

// "MSDeviceId" becomes "msDeviceId": the last capital of the run begins the next word.
std::string ToCamelCase(std::string key) {
    for (std::size_t at = 0; at < key.size() && IsBetween(key[at], 'A', 'Z'); ++at) {
        if (at > 0 && IsBetween(key[at + 1], 'a', 'z')) break;
        key[at] = static_cast<char>(key[at] - 'A' + 'a');
    }
    return key;
}

}  // namespace

std::string ToJsonLine(const OnlineLoggingEvent& event) {
    using Json = nlohmann::ordered_json;
    Json line = Json::object();
    for (const auto& [key, value] : event.LogData) line[ToCamelCase(key)] = value;
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Orvane
