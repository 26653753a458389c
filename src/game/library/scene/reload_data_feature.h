// Builds the library's lists again before each entry into the main scene, so that they follow the clock.
#pragma once

#include "frame/features/feature.h"

namespace Tindra {

// Marks the feature; there is nothing to ask of it.
class IReloadDataFeature {
public:
    virtual ~IReloadDataFeature() = default;
};

// For the main scene's context.
class ReloadDataFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    // It binds nothing.
    void Dispose() override {}
};

}  // namespace Tindra
