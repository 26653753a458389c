// A store of data on the device that is kept in step with the server.
#pragma once

#include "engine/tasks/task.h"

namespace Orvane {

class IRepository {
public:
    virtual ~IRepository() = default;

    // Player data is written out; configuration and translations are refreshed from the server.
    virtual Engine::Task<> SaveAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> LoadAsync(Engine::CancellationToken token) = 0;
};

}  // namespace Orvane
