// Steps the downloader every frame, and saves the player's data: every few seconds, on pause and on quit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/singletons/whole_run_singleton.h"

namespace Tindra {

class GlobalTickerMono final : public Orvane::Singleton::MonoSingleton<GlobalTickerMono> {
public:
    using Save = std::function<Engine::Task<>(Engine::CancellationToken)>;

    explicit GlobalTickerMono(Save save) : _save(std::move(save)) {}

    // Nothing is saved until the project context is initialised: a half-made wallet would pass for an old
    // one.
    void AllowSaves();
    // Saves once more, and then no longer.
    void SuspendSaves();
    // At once, for the data in memory would be saved over the other account's.
    void SuspendSavesIfAccountChanged();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SaveTick();
    void SaveBeforeLeaving();

    Save _save;
    // Whose data is in memory, while saves are allowed.
    std::optional<std::string> _userId;
    std::optional<Engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Tindra
