// The UI that every game scene starts from: its main canvas, views, flying stars and blackout.
#pragma once

#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {

// The three layers to fill cover the window, less the ad banner. Lowest first.
struct SceneUi {
    Engine::Object& canvas;
    // Every stacked screen covers it.
    Engine::Object& content;
    // These two stay above the screens that ask for it; see `VisibleSceneObject`.
    Engine::Object& tabs;
    Engine::Object& consumables;

    ViewManager& views;
    // Give it its points once the counters are built.
    FlyingStarsManager& stars;
};

SceneUi BuildSceneUi(Engine::Object& root);

}  // namespace Tindra
