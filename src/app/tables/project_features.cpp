/*
 * Builds the installers of the project-wide features as two separate lists, `services` and
 * `gameplay`, so that although the lines for both are mixed below, only the order within each list
 * reaches the result.
 */
#include "app/online/online_features_holder.h"
#include "app/tables/tables.h"
#include "data/downloader/downloader_feature.h"
#include "game/library/shortcuts/shortcuts_service.h"
#include "game/shared/features/app_data_provider.h"
#include "game/shared/features/common_gameplay_feature.h"
#include "game/shared/features/critter_hunt_feature.h"
#include "game/shared/media/media_feature.h"
#include "game/shared/previews/preview_loader_feature.h"
#include "game/shared/remote_config/remote_config_manager.h"

namespace Tindra {

using namespace Orvane;

ContextInstallers ProjectFeatureTable() {
    ContextInstallers features;
    features.services.push_back(std::make_shared<DownloaderFeatureInstaller>());
    features.services.push_back(std::make_shared<OnlineFeatureHolderInstaller>());
    features.gameplay.push_back(std::make_shared<CommonGameplayFeatureInstaller>());
    features.gameplay.push_back(std::make_shared<AppDataProviderFeatureInstaller>());
    features.gameplay.push_back(std::make_shared<PreviewLoaderFeatureInstaller>());
    features.gameplay.push_back(std::make_shared<CritterHuntFeatureInstaller>());
    // Third in `services`, after the downloader and the online holder and before the media
    // feature; the gameplay lines in between have no bearing on its place.
    features.services.push_back(std::make_shared<RemoteConfigFeatureInstaller>());
    features.services.push_back(std::make_shared<MediaFeatureInstaller>());
    features.gameplay.push_back(std::make_shared<ShortcutsFeatureInstaller>());
    return features;
}

}  // namespace Tindra
