/*
 * Brings the stores up to date, then fills the accessors from their caches.
 */
#include "data/configs/app_configs.h"

namespace Orvane {

void ConfigUtils::InitAllConfigs(const std::vector<FreshConfig>& freshGameConfigs) {
    if (!freshGameConfigs.empty()) AppGameConfigs::Instance().Init(freshGameConfigs);
    AppClientConfigs::Instance().Init();

    // Both accessors must exist by now; ConfigLoaderRepository::LoadAsync creates them before
    // calling this.
    const auto game = GameConfigsAccessor::Instance();
    const auto client = ClientConfigsAccessor::Instance();
    game->Init(AppGameConfigs::Instance().ConfigsCache());
    client->Init(AppClientConfigs::Instance().ConfigsCache());
    game->ClearTempData();
    client->ClearTempData();
}

}  // namespace Orvane
