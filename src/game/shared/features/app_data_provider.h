// Builds the data providers in their order, and the feature that does so at every start and restart.
#pragma once

#include <memory>

#include "frame/features/feature.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {

class AppDataProvider final : public IAppDataProvider {
public:
    AppDataProvider();
    ~AppDataProvider() override;

    Engine::Task<> InitAsync(Engine::CancellationToken token) override;

    MatchesProvider* Matches() const override { return _matches.get(); }
    DailyExplorerDataProvider* DailyMatchesProvider() const override { return _dailyMatches.get(); }
    PlayerSettingsProvider* Settings() const override { return _settings.get(); }
    LocalSavedMatchProvider* LocalSavedMatch() const override { return _localSavedMatch.get(); }

    bool SkipFirstSync() const override { return _skipFirstSync; }
    void SetSkipFirstSync(bool skip) override { _skipFirstSync = skip; }

    // Also empties the player inventory, for the next `InitAsync` to fill.
    void Clear() override;
    Engine::Task<> UpdateMatchesAsync(Engine::CancellationToken token) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    std::unique_ptr<MatchesProvider> _matches;
    std::unique_ptr<DailyExplorerDataProvider> _dailyMatches;
    std::unique_ptr<PlayerSettingsProvider> _settings;
    std::unique_ptr<LocalSavedMatchProvider> _localSavedMatch;
    bool _skipFirstSync = false;
    Engine::TaskScope _tasks;
};

class IAppDataProviderFeatureHolder {
public:
    virtual ~IAppDataProviderFeatureHolder() = default;
};

// List it after the online feature, which loads what the providers read.
class AppDataProviderFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
