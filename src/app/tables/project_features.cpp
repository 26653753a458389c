#include "app/online/online_features_holder.h"
#include "app/tables/tables.h"
#include "data/downloader/downloader_feature.h"

namespace Tindra {

using namespace Orvane;

ContextInstallers ProjectFeatureTable() {
    ContextInstallers features;
    features.services.push_back(std::make_shared<DownloaderFeatureInstaller>());
    features.services.push_back(std::make_shared<OnlineFeatureHolderInstaller>());
    return features;
}

}  // namespace Tindra
