/*
 * Ties the life of the catalogue's providers to a feature: starting the feature runs `InitAsync`,
 * and destroying it runs `Clear`. The installer binds one shared provider object in the locator,
 * and the same object is driven by the feature. The order of building matters, because the daily
 * provider is made on a reference to the matches provider and so has to be created after it and
 * destroyed before it.
 */
#include "game/shared/features/app_data_provider.h"

#include "frame/locator/di.h"
#include "game/catalogue/daily_explorer_data_provider.h"
#include "game/catalogue/local_saved_match_provider.h"
#include "game/catalogue/matches_provider.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "game/shared/inventory/player_inventory.h"

namespace Tindra {
namespace {

using Engine::CancellationToken;
using Engine::Task;
using Orvane::DI;

class AppDataProviderFeatureHolder final : public Orvane::Feature, public IAppDataProviderFeatureHolder {
public:
    explicit AppDataProviderFeatureHolder(std::shared_ptr<IAppDataProvider> appDataProvider)
        : _appDataProvider(std::move(appDataProvider)) {}

    Task<> DestroyAsync(CancellationToken) override {
        _appDataProvider->Clear();
        return {};
    }

private:
    Task<> InitializeInternal(CancellationToken token) override { return _appDataProvider->InitAsync(token); }

    std::shared_ptr<IAppDataProvider> _appDataProvider;
};

}  // namespace

AppDataProvider::AppDataProvider() = default;

AppDataProvider::~AppDataProvider() = default;

Task<> AppDataProvider::InitAsync(CancellationToken token) {
    _skipFirstSync = true;

    // The member is set before the wait, so `Matches()` is no longer null while the matches are
    // still loading.
    _matches = std::make_unique<MatchesProvider>();
    co_await _matches->InitAsync(token);

    _dailyMatches = std::make_unique<DailyExplorerDataProvider>(*_matches);
    _dailyMatches->Init();

    PlayerInventory::Instance()->SetupWithRealData();

    _settings = std::make_unique<PlayerSettingsProvider>();
    _settings->Init();

    _localSavedMatch = std::make_unique<LocalSavedMatchProvider>();
}

Task<> AppDataProvider::UpdateMatchesAsync(CancellationToken token) {
    // `_dailyMatches` is set after `_matches` and reset before it, so this one check covers both.
    if (!_dailyMatches) throw std::logic_error("The catalogue was refreshed before it was built");
    co_await _matches->SetupMatchesAsync(token);
    _dailyMatches->SetupWithRealData();
}

void AppDataProvider::Clear() {
    // Running tasks end first, before the providers that they could be using are destroyed.
    _tasks.EndAll();
    if (_matches) _matches->Clear();
    if (_dailyMatches) _dailyMatches->Clear();
    _dailyMatches.reset();
    _matches.reset();
    _settings.reset();
    _localSavedMatch.reset();
    // There may be no inventory to empty at this point, hence the check for null.
    if (auto* inventory = PlayerInventory::ExistingInstance()) inventory->Reset();
}

std::shared_ptr<Orvane::IFeature> AppDataProviderFeatureInstaller::Create() {
    const auto provider = std::make_shared<AppDataProvider>();
    const auto holder = std::make_shared<AppDataProviderFeatureHolder>(provider);
    DI::Bind<IAppDataProvider>(provider);
    DI::Bind<IAppDataProviderFeatureHolder>(holder);
    return holder;
}

void AppDataProviderFeatureInstaller::Dispose() {
    DI::Unbind<IAppDataProvider>();
    DI::Unbind<IAppDataProviderFeatureHolder>();
}

}  // namespace Tindra
