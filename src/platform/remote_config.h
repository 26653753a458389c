// The analytics service's remote configuration: texts by key. Its tasks end on the frame loop.
#pragma once

#include <chrono>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/tasks/task.h"
#include "platform/adapters.h"

namespace Platform {

enum class FetchStatus { Success, Failure, Pending };

class IRemoteConfig {
public:
    using Values = Engine::OrderedMap<std::string, std::string>;

    virtual ~IRemoteConfig() = default;

    // Values younger than that may come from the client's own cache.
    virtual Engine::Task<> FetchAsync(std::chrono::hours minimumCacheAge) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the fetched values those of AllValues.
    virtual Engine::Task<> ActivateAsync() = 0;
    virtual Values AllValues() const = 0;
};

}  // namespace Platform
