/*
 * Names each scene together with the function that fills its root object, and adds the installers
 * of features that belong to that scene alone where it has some.
 */
#include "app/bootstrap/application_scope.h"
#include "app/bootstrap/bare_scene.h"
#include "app/tables/tables.h"
#include "frame/scenes/scene_names.h"
#include "game/colouring/scene/core_scene.h"
#include "game/critterhunt/scene/hog_scope.h"
#include "game/library/scene/meta_controller.h"
#include "game/library/scene/reload_data_feature.h"

namespace Tindra {

using namespace Orvane;

std::vector<SceneEntry> SceneTable() {
    std::vector<SceneEntry> scenes;
    scenes.push_back({cSceneEmpty, BuildBareScene});
    scenes.push_back(
        {cSceneMeta, BuildMetaScene, {.gameplay = {std::make_shared<ReloadDataFeatureInstaller>()}}});
    scenes.push_back({cSceneCore, BuildCoreScene, CoreSceneFeatures()});
    // This builder needs the application scope too, so the lambda looks it up among the root's
    // children when the scene is built and fits the one-argument form of the entry.
    scenes.push_back({cSceneHog, [](Engine::Object& root) {
                          BuildHogScene(root, root.FindInChildren<ApplicationScope>());
                      }});
    return scenes;
}

}  // namespace Tindra
