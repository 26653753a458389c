#include "frame/ids/game_object_id_service.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "frame/ids/id_component.h"

namespace Orvane {
namespace {

using namespace Engine;

const Logger cLog{"GameObjectIdService"};

}  // namespace

void GameObjectIdService::Register(const std::string& id, Object& object) {
    if (const Object* existing = TryGet(id)) {
        cLog.Error("Failed to register object. Id {0} already exists. The existing object is {1}", id,
                   existing->Name());
        return;
    }
    _gameObjects[id] = object;
}

void GameObjectIdService::Register(Object& object) {
    const auto components = object.FindAll<IdComponent>();
    if (components.empty()) {
        cLog.Error("Failed to register object. IdComponent not found. Object name is {0}", object.Name());
    }
    for (const IdComponent* component : components) {
        if (!component->Id().empty()) Register(component->Id(), object);
    }
}

void GameObjectIdService::Unregister(Object& object) {
    const auto components = object.FindAll<IdComponent>();
    if (components.empty()) {
        cLog.Error("Failed to unregister object. IdComponent not found. . Object name is {0}", object.Name());
    }
    for (const IdComponent* component : components) {
        if (TryGet(component->Id()) == &object) Unregister(component->Id());
    }
}

Object* GameObjectIdService::TryGet(const std::string& id) const {
    const auto found = _gameObjects.find(id);
    return found == _gameObjects.end() ? nullptr : found->second.Get();
}

}  // namespace Orvane
