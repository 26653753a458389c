/*
 * Updates the pictures through the data provider each time the feature is initialized, unless the
 * provider asks for the first sync to be skipped.
 */
#include "game/library/scene/reload_data_feature.h"

#include "frame/locator/di.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

class ReloadDataFeature final : public Feature, public IReloadDataFeature {
public:
    explicit ReloadDataFeature(std::shared_ptr<IAppDataProvider> appDataProvider)
        : _appDataProvider(std::move(appDataProvider)) {}

private:
    Task<> InitializeInternal(CancellationToken token) override {
        if (!_appDataProvider->SkipFirstSync()) co_await _appDataProvider->UpdateMatchesAsync(token);
        // The skip counts once: clearing it here means that the next initialization does update.
        _appDataProvider->SetSkipFirstSync(false);
    }

    std::shared_ptr<IAppDataProvider> _appDataProvider;
};

}  // namespace

std::shared_ptr<IFeature> ReloadDataFeatureInstaller::Create() {
    return std::make_shared<ReloadDataFeature>(DI::GetShared<IAppDataProvider>());
}

}  // namespace Tindra
