/*
 * Supplies the two callbacks of the game's hooks: one saves the player's data through the profiles
 * manager, the other finds a match by its id and returns the facts needed to start on it, and both
 * ask the locator for their services when called, not when the table is built.
 */
#include "app/tables/tables.h"
#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "online/online_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

Task<> SavePlayerDataAsync(CancellationToken token) {
    auto* profilesManager = DI::TryGet<IProfilesManager>();
    // Without a profiles manager or an online service the caller gets a default task, and nothing
    // is saved.
    if (!profilesManager || !DI::Has<IOnline>()) return {};
    return profilesManager->SaveAsync(token);
}

std::optional<StartupPicture> PrepareStartupPicture(const std::string& matchId) {
    auto* appDataProvider = DI::Get<IAppDataProvider>();
    const auto picture =
        appDataProvider ? appDataProvider->Matches()->GetMatchViewDataForKey(matchId) : nullptr;
    // Both a missing provider and an unknown id end here, before the sync flag and the ad occasion
    // are touched.
    if (!picture) return std::nullopt;
    appDataProvider->SetSkipFirstSync(false);
    // No ad is shown here, but the occasion counts as if the picture had been started from the library.
    DI::Get<IProfilesManager>()->CanShowAds("interstitial_start_match", true);
    return StartupPicture{.difficulty = picture->Difficulty(), .updatedAt = picture->UpdatedAt()};
}

}  // namespace

GameHooks HookTable() {
    GameHooks hooks;
    hooks.savePlayerData = SavePlayerDataAsync;
    hooks.prepareStartupPicture = PrepareStartupPicture;
    return hooks;
}

}  // namespace Tindra
