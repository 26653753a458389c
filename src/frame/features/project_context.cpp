#include "frame/features/project_context.h"

#include "engine/scene/object.h"

namespace Orvane {

// As later components of the same object they live as long as this one, and end just before it.
void ProjectContext::AddSceneContext(std::string sceneName, ContextInstallers installers) {
    GetObject().Add<SceneContext>(std::move(sceneName), std::move(installers));
}

IContext* ProjectContext::GetSceneContext(std::string_view sceneName) const {
    for (SceneContext* context : GetObject().FindAll<SceneContext>()) {
        if (context->SceneName == sceneName) return context;
    }
    return nullptr;
}

void ProjectContext::OnCreate() {
    GetObject().KeepAcrossScenes();
}

}  // namespace Orvane
