// The context of the application-wide features, which also holds the context of every scene.
#pragma once

#include <string>
#include <string_view>

#include "frame/features/mono_context.h"

namespace Orvane {

// Initialised before its scene is loaded, and destroyed during the next scene change.
class SceneContext final : public MonoContext {
public:
    SceneContext(std::string sceneName, ContextInstallers installers)
        : MonoContext(std::move(installers)), SceneName(std::move(sceneName)) {}

    const std::string SceneName;
};

// Initialised at start-up, and destroyed and initialised again by every restart.
class ProjectContext final : public MonoContext {
public:
    using MonoContext::MonoContext;

    void AddSceneContext(std::string sceneName, ContextInstallers installers);

    // The first of that name; null when there is none.
    IContext* GetSceneContext(std::string_view sceneName) const;

private:
    void OnCreate() override;
};

}  // namespace Orvane
