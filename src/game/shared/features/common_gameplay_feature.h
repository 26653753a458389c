// The feature that publishes the colours of the system popups' buttons.
#pragma once

#include "frame/features/feature.h"

namespace Tindra {

class CommonGameplayFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
