// The base of the components that need to know which outside accounts are linked.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

// Without the player data nothing is linked.
class UIViewServicesBase : public Engine::Component {
public:
    bool IsFacebookConnected() const;
    bool IsGooglePlayConnected() const;
    bool IsGameCenterConnected() const;
};

}  // namespace Tindra
