// The colouring scene, as the table of scenes needs it.
#pragma once

#include "frame/features/mono_context.h"

namespace Tindra {

void BuildCoreScene(Engine::Object& root);
Orvane::ContextInstallers CoreSceneFeatures();

}  // namespace Tindra
