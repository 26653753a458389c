#include "app/tables/tables.h"
#include "data/downloader/downloader_feature.h"

namespace Tindra {

using namespace Orvane;

ContextInstallers ProjectFeatureTable() {
    ContextInstallers features;
    features.services.push_back(std::make_shared<DownloaderFeatureInstaller>());
    return features;
}

}  // namespace Tindra
