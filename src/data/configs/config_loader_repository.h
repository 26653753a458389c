// Loads the configuration from the device, and refreshes it from the server by checksum.
#pragma once

#include "data/repository.h"
#include "frame/locator/di.h"
#include "online/online_interface.h"
#include "online/services/configs_service_interface.h"

namespace Orvane {

class IConfigLoaderRepository : public IRepository {
public:
    // A refresh has been answered, in whatever way.
    virtual bool IsReady() const = 0;
};

class ConfigLoaderRepository final : public IConfigLoaderRepository {
public:
    // Makes new accessors and fills them.
    Engine::Task<> LoadAsync(Engine::CancellationToken token) override;
    // Waits for the answer. A failure is logged, and the old tables stay.
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;
    bool IsReady() const override { return _isReady; }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    void OnConfigsReceived(int resCode, const MSConfigs::GetConfigResponse* response);
    void Apply(const MSConfigs::GetConfigResponse& response);

    DIVar<IOnline> _online;
    bool _isReady = false;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
