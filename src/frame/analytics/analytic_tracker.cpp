/*
 * Turns parameter values into text, and holds a tracker's events and properties until it is
 * initialised and FlushCache replays them.
 */
#include "frame/analytics/analytic_tracker.h"

#include <fmt/format.h>

namespace Orvane {

std::string ToString(const AnalyticsValue& value) {
    // Handled apart because fmt would write a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

void AnalyticTrackerAbstract::LogEventToCache(std::string eventType, AnalyticsParams dict) {
    _eventsQueue.emplace_back(std::move(eventType), std::move(dict));
}

void AnalyticTrackerAbstract::SetPropertyToCache(std::string key, std::string value) {
    _propertiesQueue.emplace_back(std::move(key), std::move(value));
}

void AnalyticTrackerAbstract::FlushCache() {
    if (!_isInitialized) return;
    // The queue is emptied before the replay, so anything LogEvent queues meanwhile lands in a
    // fresh one.
    for (const auto& [eventType, dict] : std::exchange(_eventsQueue, {})) LogEvent(eventType, dict);
    for (const auto& [key, value] : std::exchange(_propertiesQueue, {})) SetProperty(key, value);
}

}  // namespace Orvane
