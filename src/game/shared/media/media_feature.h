// The feature that offers saving and sharing to every scene.
#pragma once

#include "frame/features/feature.h"

namespace Tindra {

class MediaFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
