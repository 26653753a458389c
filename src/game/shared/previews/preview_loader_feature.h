// The feature that owns the three preview loaders, and lets their caches last as long as the main scene.
#pragma once

#include "frame/features/feature.h"

namespace Tindra {

class IPreviewLoaderFeatureHolder {
public:
    virtual ~IPreviewLoaderFeatureHolder() = default;
};

// List it after the installers of the downloader, the player data and the assets.
class PreviewLoaderFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
