// The ways out of the main screen, bound in the locator while that scene is open.
#pragma once

#include "engine/render/texture.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/main_screen/match_origin.h"

namespace Tindra {

// Both are ignored during a scene change.
class IMetaController {
public:
    virtual ~IMetaController() = default;

    // The transition screen shows the preview, which may be null. Refused while the device is offline.
    virtual void StartMatchPaint(const MatchViewDataPtr& matchData, const MatchOrigin& origin,
                                 const Engine::TexturePtr& preview) = 0;
    // Opens the hidden-pet mode's current level.
    virtual void NavigateToCritterHunt() = 0;
};

}  // namespace Tindra
