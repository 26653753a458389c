#include "app/bootstrap/global_ticker_mono.h"

#include "data/downloader/downloader_interface.h"
#include "engine/tasks/waits.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/utils/cancellation_token_source_utils.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr Seconds cFirstSaveDelay = 20s;
constexpr Seconds cUpdatePeriod = 3s;

}  // namespace

void GlobalTickerMono::AllowSaves() {
    _userId = CurrentAppData().UserID();
}

void GlobalTickerMono::SuspendSaves() {
    SaveBeforeLeaving();
    _userId.reset();
}

void GlobalTickerMono::SuspendSavesIfAccountChanged() {
    if (_userId != CurrentAppData().UserID()) _userId.reset();
}

void GlobalTickerMono::OnStart() {
    Start(Repeat(cFirstSaveDelay, cUpdatePeriod, [this] { SaveTick(); }));

    // The runtime's events come after every component's hook, in which a scene writes its last changes.
    Runtime& runtime = Runtime::Current();
    Keep(runtime.OnQuit.Subscribe([this] { SaveBeforeLeaving(); }));
    Keep(runtime.OnPauseChanged.Subscribe([this](bool isPaused) {
        if (isPaused) SaveBeforeLeaving();
    }));
}

void GlobalTickerMono::OnUpdate() {
    if (auto* downloader = DI::TryGet<IDownloaderFeature>()) downloader->Update();
}

void GlobalTickerMono::OnDestroy() {
    CancellationTokenSourceUtils::CancelAndDispose(_cancellationTokenSource);
}

void GlobalTickerMono::SaveTick() {
    if (!_userId || !_save) return;
    CancellationTokenSourceUtils::CancelAndDispose(_cancellationTokenSource);
    Start(_save(_cancellationTokenSource.emplace().Token()));
}

// After a change of account, the data in memory must not be written under the new user's id.
void GlobalTickerMono::SaveBeforeLeaving() {
    if (_userId && *_userId == CurrentAppData().UserID()) SaveTick();
}

}  // namespace Tindra
