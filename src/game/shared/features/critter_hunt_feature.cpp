/*
 * Hands out one object both as the feature and, through the locator, as `ICritterHuntManager`,
 * until `Dispose` unbinds it. The object adds no behaviour to its bases.
 */
#include "game/shared/features/critter_hunt_feature.h"

#include "frame/locator/di.h"

namespace Tindra {
namespace {

class CritterHuntManager final : public Orvane::Feature, public ICritterHuntManager {};

}  // namespace

std::shared_ptr<Orvane::IFeature> CritterHuntFeatureInstaller::Create() {
    const auto manager = std::make_shared<CritterHuntManager>();
    Orvane::DI::Bind<ICritterHuntManager>(manager);
    return manager;
}

void CritterHuntFeatureInstaller::Dispose() {
    Orvane::DI::Unbind<ICritterHuntManager>();
}

}  // namespace Tindra
