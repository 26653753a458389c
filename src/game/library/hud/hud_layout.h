// The top of the main screen: the game's name, the counters and the settings button.
#pragma once

#include "game/shared/ui_kit/scene_ui.h"

namespace Tindra {

class UIMetaHUDController;
class UITopHeaderController;

struct HudParts {
    UITopHeaderController& topHeader;
    UIMetaHUDController& controller;
};

// After the tabs, which it covers. The button may be null.
HudParts BuildHud(const SceneUi& ui, Engine::Object* critterHuntFeatureButton);

}  // namespace Tindra
