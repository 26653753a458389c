/*
 * Fills the accessors from the stores at start, then asks the server for newer game tables.
 * SaveAsync sends the checksums it holds and waits frame by frame, while the callback passes the
 * answer through OnConfigsReceived to Apply, which fills the accessors again.
 */
#include "data/configs/config_loader_repository.h"

#include "configs/configs.pb.h"
#include "data/configs/app_configs.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_manager.h"

namespace Orvane {
namespace {
const Engine::Logger cLog{"ConfigLoaderRepository"};
}

Engine::Task<> ConfigLoaderRepository::LoadAsync(Engine::CancellationToken token) {
    // Both instances must be made first, because InitAllConfigs uses them at once.
    GameConfigsAccessor::CreateInstance();
    ClientConfigsAccessor::CreateInstance();
    ConfigUtils::InitAllConfigs();
    co_await Engine::NextFrame(token);
}

Engine::Task<> ConfigLoaderRepository::SaveAsync(Engine::CancellationToken token) {
    ConfigCrcs crcs;
    for (const auto& [configId, entry] : AppGameConfigs::Instance().ConfigsCache())
        crcs[configId] = entry.crc();
    // Shared with the callback, so the flag stays valid if this coroutine is cancelled and its
    // locals are destroyed.
    const auto isAnswered = std::make_shared<bool>(false);
    _online->ConfigsService().GetLatestConfigViaCDN(
        std::move(crcs), _tasks.Guard([this, isAnswered](int resCode, const auto* response) {
            // Runs before the flag is set, so the wait ends only after the answer has been
            // handled.
            OnConfigsReceived(resCode, response);
            *isAnswered = true;
        }));
    while (!*isAnswered) co_await Engine::NextFrame(token);
    AnalyticsManager::LeaveBreadcrumb("ConfigLoaderRepository_Loaded");
}

void ConfigLoaderRepository::OnConfigsReceived(int resCode, const MSConfigs::GetConfigResponse* response) {
    // A success code without a response counts as a failure.
    if (ResponseCode::IsSuccessStatusCode(resCode) && response) {
        Engine::RunReporting("Applying the downloaded configs", [&] { Apply(*response); });
    } else {
        cLog.Error("failed to request new configs {0}", resCode);
    }
    _isReady = true;
}

void ConfigLoaderRepository::Apply(const MSConfigs::GetConfigResponse& response) {
    const ConfigCrcs& crcs = _online->ConfigsService().LastCrcFromMetadata();
    std::vector<FreshConfig> fresh;
    for (const auto& item : response.items()) {
        // An item without a checksum is skipped alone: of three items with one unlisted, two are
        // still applied.
        if (crcs.contains(item.id())) {
            fresh.push_back({item.id(), crcs.at(item.id()), item.payload()});
        } else {
            cLog.Error("the metadata has no checksum for config {0}", item.id());
        }
    }
    // With nothing fresh the accessors are left as they are, not refilled.
    if (!fresh.empty()) ConfigUtils::InitAllConfigs(fresh);
}

}  // namespace Orvane
