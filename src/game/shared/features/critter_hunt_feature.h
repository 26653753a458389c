// The feature that tells the rest of the game that the hidden-pet mode is installed.
#pragma once

#include "frame/features/feature.h"

namespace Tindra {

class ICritterHuntManager {
public:
    virtual ~ICritterHuntManager() = default;
};

class CritterHuntFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
