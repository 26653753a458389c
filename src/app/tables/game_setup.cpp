/*
 * Gathers the application's tables into one GameSetup, calling the table functions afresh each
 * time it is asked.
 */
#include "app/bootstrap/game_setup.h"

#include "app/tables/tables.h"

namespace Tindra {

GameSetup MakeGameSetup() {
    return {
        .projectFeatures = ProjectFeatureTable(),
        .scenes = SceneTable(),
        .templates = TemplateTable(),
        .applicationServices = ApplicationServiceTable(),
        .trackers = TrackerTable(),
        .hooks = HookTable(),
    };
}

}  // namespace Tindra
