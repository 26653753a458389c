// Loads the texts of the current language from the device, and refreshes them from the server by checksum.
#pragma once

#include "data/repository.h"
#include "frame/locator/di.h"
#include "online/online_interface.h"
#include "online/services/loc_service_interface.h"

namespace Orvane {

class I18NLoaderRepository : public IRepository {
public:
    // A refresh has been answered, in whatever way.
    virtual bool IsReady() const = 0;
};

class Ci18NLoaderRepository final : public I18NLoaderRepository {
public:
    // The downloaded copy (online only), else the built-in one. Bad or missing data is only logged.
    Engine::Task<> LoadAsync(Engine::CancellationToken token) override;
    // Starts the refresh, and does not wait for it.
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;
    bool IsReady() const override { return _isReady; }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    static constexpr std::uint32_t cNoCrc = 0xFFFFFFFF;

    void OnTranslationsReceived(int code, const MSLoc::GetTranslationsResponse* response);

    DIVar<IOnline> _online;
    std::uint32_t _localLoadedLangCrc = cNoCrc;
    bool _isReady = false;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
