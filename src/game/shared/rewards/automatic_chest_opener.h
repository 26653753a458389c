// Offers the player each chest that the inventory receives while its scene is open.
#pragma once

#include <unordered_set>

#include "engine/scene/component.h"
#include "game/shared/inventory/item_chest.h"

namespace Tindra {

// Its scene needs a view manager.
class AutomaticChestOpener final : public Engine::Component {
public:
    // Takes the first held chest that is neither queued nor on show.
    void CheckForAvailableChestsToOpen();

private:
    void OnStart() override;
    void Offer(const ItemChestPtr& chest);

    std::unordered_set<ItemChestPtr> _offered;
};

}  // namespace Tindra
