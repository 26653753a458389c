#include "frame/features/feature.h"

namespace Orvane {

Engine::Task<> Feature::InitializeAsync(Engine::CancellationToken token) {
    if (_isReady) co_return;
    co_await InitializeInternal(token);
    _isReady = true;
}

}  // namespace Orvane
