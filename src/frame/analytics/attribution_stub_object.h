// Holds the attribution service's account settings, for a platform whose SDK takes them from the scene.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane {

struct AttributionStubObject final : Engine::Component {
    std::string developerKey;
    std::string appStoreAppId;
};

}  // namespace Orvane
