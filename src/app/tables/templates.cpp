#include "app/tables/tables.h"
#include "game/shared/loading/scene_transition.h"

namespace Tindra {

std::vector<TemplateEntry> TemplateTable() {
    std::vector<TemplateEntry> templates;
    templates.push_back({SceneTransition::cPrefabName, BuildSceneTransition});
    return templates;
}

}  // namespace Tindra
