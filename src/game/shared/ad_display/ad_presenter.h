// One showing of an ad: a subclass picks the placement, and this takes it through the blackout.
#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"

namespace Orvane {
class IProfilesManager;
}

namespace Tindra {

struct AdPlacement {
    enum class Kind { Interstitial, Rewarded };

    std::string name;
    Kind kind;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // False for every refusal, and when another fade takes the place of its own.
    Engine::Task<bool> ShowPlacement() const;

private:
    // None when this moment gets no ad. Only a chosen placement counts towards its tolerances.
    virtual std::optional<AdPlacement> ChoosePlacement(Orvane::IProfilesManager& profiles) const = 0;
};

}  // namespace Tindra
