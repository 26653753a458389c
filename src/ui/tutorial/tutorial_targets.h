// Finds the objects that tutorials point at, and tells where the window shows them.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace Engine {
class Logger;
class Object;
}  // namespace Engine

namespace Orvane {

class IGameObjectIdService;

// Null, with an error in the caller's log, for an id that is not registered.
Engine::Object* FindTarget(const IGameObjectIdService& ids, const std::string& id, const Engine::Logger& log);
void LogTargetNotFound(const std::string& id, const Engine::Logger& log);

// From the object's own space to window pixels, whether it is on a canvas or in the main camera's world.
Engine::Affine TargetToWindow(const Engine::Object& target);
// The offset is in the units of the target's canvas, or else of the world.
Engine::Vec2 TargetWindowPosition(const Engine::Object& target, Engine::Vec2 offset = {0, 0});

}  // namespace Orvane
