/*
 * Builds the data services and the start-up feature, and binds them in the locator under their
 * interfaces. The feature and the locator share the same instances, so what the start-up loads is
 * what the rest of the game finds. Dispose removes these bindings again.
 */
#include "app/online/online_features_holder.h"
#include "data/assets/assets_manager.h"
#include "data/configs/config_loader_repository.h"
#include "data/localization/i18n_loader_repository.h"
#include "data/profiles/pdata_loader_repository.h"
#include "data/profiles/profiles_manager.h"
#include "data/profiles/rules/profiles_container.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "ui/popups/popup_factory.h"

namespace Tindra {

using namespace Orvane;

std::shared_ptr<IFeature> OnlineFeatureHolderInstaller::Create() {
    // Kept in a variable because the profiles manager and the locator must share this one
    // repository, though the feature's Services has no field for it.
    const auto pdataRepo = std::make_shared<PdataLoaderRepository>();
    const OnlineFeaturesHolder::Services services{
        .configRepo = std::make_shared<ConfigLoaderRepository>(),
        .i18NRepo = std::make_shared<Ci18NLoaderRepository>(),
        .profilesManager =
            std::make_shared<ProfilesManager>(pdataRepo, std::make_shared<ProfilesContainer>()),
        .popupFactory = std::make_shared<PopupFactory>(),
        .assetsManager = std::make_shared<AssetsManager>(),
    };
    const auto feature = std::make_shared<OnlineFeaturesHolder>(services);

    DI::Bind<IProfilesManager>(services.profilesManager);
    DI::Bind<IConfigLoaderRepository>(services.configRepo);
    DI::Bind<I18NLoaderRepository>(services.i18NRepo);
    DI::Bind<IPdataLoaderRepository>(pdataRepo);
    DI::Bind<IPopupFactory>(services.popupFactory);
    DI::Bind<IAssetsManager>(services.assetsManager);
    // Bound here alone; the start-up feature does not use it.
    DI::Bind<IAdDisplayService>(std::make_shared<AdDisplayService>());
    DI::Bind<IOnlineFeaturesHolder>(feature);
    return feature;
}

// Mirrors the bindings in Create, so a new binding there needs its Unbind here. IOnline is not in
// the list because the feature binds it, and unbinds it in DestroyAsync.
void OnlineFeatureHolderInstaller::Dispose() {
    DI::Unbind<IConfigLoaderRepository>();
    DI::Unbind<I18NLoaderRepository>();
    DI::Unbind<IPdataLoaderRepository>();
    DI::Unbind<IOnlineFeaturesHolder>();
    DI::Unbind<IProfilesManager>();
    DI::Unbind<IPopupFactory>();
    DI::Unbind<IAssetsManager>();
    DI::Unbind<IAdDisplayService>();
}

}  // namespace Tindra
