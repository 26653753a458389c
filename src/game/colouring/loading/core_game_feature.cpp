/*
 * Loads the picture while the feature initialises, and binds the feature and its repository in the
 * locator.
 */
#include "game/colouring/loading/core_game_feature.h"

#include "frame/analytics/analytics_manager.h"
#include "frame/locator/di.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

Task<> CoreGameFeature::InitializeInternal(CancellationToken token) {
    // If loading throws, the exception leaves from here and the success breadcrumb is not written.
    co_await _repository->LoadAsync(token);
    AnalyticsManager::LeaveBreadcrumb("CoreGameFeature_Success");
}

std::shared_ptr<IFeature> CoreGameFeatureInstaller::Create() {
    const auto repository = std::make_shared<CoreGameRepository>();
    const auto feature = std::make_shared<CoreGameFeature>(repository);
    DI::Bind<ICoreGameFeature>(feature);
    DI::Bind<ICoreGameRepository>(repository);
    return feature;
}

void CoreGameFeatureInstaller::Dispose() {
    DI::Unbind<ICoreGameRepository>();
    DI::Unbind<ICoreGameFeature>();
}

}  // namespace Tindra
