// The game's data providers, in one place: `DI::Get<IAppDataProvider>()`.
#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace Tindra {

class DailyExplorerDataProvider;
class LocalSavedMatchProvider;
class MatchesProvider;
class PlayerSettingsProvider;

class IAppDataProvider {
public:
    virtual ~IAppDataProvider() = default;

    // Needs the configuration and the player data. It also fills the player inventory.
    virtual Engine::Task<> InitAsync(Engine::CancellationToken token) = 0;

    // Each is null before `InitAsync` and after `Clear`. A restart replaces them, so keep none.
    virtual MatchesProvider* Matches() const = 0;
    virtual DailyExplorerDataProvider* DailyMatchesProvider() const = 0;
    virtual PlayerSettingsProvider* Settings() const = 0;
    virtual LocalSavedMatchProvider* LocalSavedMatch() const = 0;

    // The catalogue has only just been built, so the first refresh can be left out.
    virtual bool SkipFirstSync() const = 0;
    virtual void SetSkipFirstSync(bool skip) = 0;

    virtual void Clear() = 0;
    // Builds the catalogue's lists and the daily pictures again.
    virtual Engine::Task<> UpdateMatchesAsync(Engine::CancellationToken token) = 0;
};

}  // namespace Tindra
