#include "app/tables/tables.h"
#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "online/online_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

Task<> SavePlayerDataAsync(CancellationToken token) {
    auto* profilesManager = DI::TryGet<IProfilesManager>();
    if (!profilesManager || !DI::Has<IOnline>()) return {};
    return profilesManager->SaveAsync(token);
}

}  // namespace

GameHooks HookTable() {
    GameHooks hooks;
    hooks.savePlayerData = SavePlayerDataAsync;
    return hooks;
}

}  // namespace Tindra
