// Builds the objects of a hidden-pet level from its description.
#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/critterhunt/level/level_description.h"

namespace Tindra {

// By catalogue key.
using LevelTextures = std::map<std::string, Engine::TexturePtr>;

// At the top of the scene, ready to be injected.
Engine::Object& BuildLevelView(std::string name, const LevelDescription& description,
                               const LevelTextures& textures);

}  // namespace Tindra
