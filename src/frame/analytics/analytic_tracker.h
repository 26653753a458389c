// The base of the trackers, one for each outside service, and the parameters that events carry to them.
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace Orvane {

using AnalyticsValue =
    std::variant<bool, std::int32_t, std::uint32_t, std::int64_t, float, double, std::string>;
using AnalyticsMap = Engine::OrderedMap<std::string, AnalyticsValue>;

// Shared by every tracker and its queue. Null, for an event without parameters, differs from empty.
using AnalyticsParams = std::shared_ptr<const AnalyticsMap>;

inline AnalyticsParams MakeAnalyticsParams(AnalyticsMap map) {
    return std::make_shared<const AnalyticsMap>(std::move(map));
}

std::string ToString(const AnalyticsValue& value);

class AnalyticTrackerAbstract {
public:
    virtual ~AnalyticTrackerAbstract() = default;

    // Whether its service is ready. Until then a tracker queues what it is given.
    bool IsInitialized() const { return _isInitialized; }

    // `analyticInstance` is the service's own handle, for a tracker that needs one.
    virtual AnalyticTrackerAbstract& Initialize(const std::any& analyticInstance, bool isAttAuthorized) = 0;
    virtual void LogEvent(const std::string& eventType, const AnalyticsParams& dict) = 0;
    virtual void SetProperty(const std::string& key, const std::string& value) = 0;
    virtual void FlushEvents() {}
    virtual void LogException(const std::exception& /*exception*/) {}
    virtual void LeaveBreadcrumb(const std::string& /*bc*/, const AnalyticsParams& /*metadata*/) {}

protected:
    void SetInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    void LogEventToCache(std::string eventType, AnalyticsParams dict);
    void SetPropertyToCache(std::string key, std::string value);
    // Replays the events, then the properties. It does nothing before the tracker is initialised.
    void FlushCache();

private:
    bool _isInitialized = false;
    std::vector<std::pair<std::string, AnalyticsParams>> _eventsQueue;
    std::vector<std::pair<std::string, std::string>> _propertiesQueue;
};

// The side of the attribution tracker that the manager turns into user properties.
class IAttributionSource {
public:
    virtual ~IAttributionSource() = default;

    // The tracker token of the install's attribution, which may be empty; none until there is a record.
    virtual std::optional<std::string> AttributionToken() const = 0;
    // The attribution service's id of the device; empty until it is known.
    virtual std::string AttributionAdid() const = 0;

    Engine::Event<const std::string&> OnGetAttributes;  // with the new record's token
    Engine::Event<const std::string&> OnGetAdid;
};

}  // namespace Orvane
