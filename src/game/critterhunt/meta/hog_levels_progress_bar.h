// The chest's bar over the level list. Having shown a rise that fills it, it has the reward paid.
#pragma once

#include "engine/scene/component.h"
#include "frame/locator/di.h"
#include "game/shared/critterhunt/hog_progress_manager_interface.h"

namespace Tindra {

namespace CritterHunt {
class ProgressBar;
}

class HogLevelsProgressBar final : public Engine::Component {
public:
    explicit HogLevelsProgressBar(CritterHunt::ProgressBar& levelsProgressBar)
        : _levelsProgressBar(levelsProgressBar) {}

    // From then on it follows the chest by itself.
    void Init(const HogProgressModelPtr& progressModel);

private:
    CritterHunt::ProgressBar& _levelsProgressBar;
    Orvane::DIVar<IHogProgressManager> _progressManager;
    Engine::Subscription _progressUpdated;
};

}  // namespace Tindra
