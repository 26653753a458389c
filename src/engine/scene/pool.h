// Reuses the objects of templates, so that bursts of them build nothing after the first.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

// For components of a pooled object that want to know.
class IPooled {
public:
    virtual ~IPooled() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

// Named after its object, below which it keeps the idle instances.
class Pool final : public Component {
public:
    static Pool* Named(std::string_view name);

    // An active instance of the template, as the last child of `parent`.
    Object& Spawn(const std::string& templateName, Object& parent);

    template <class T>
    T& Spawn(const std::string& templateName, Object& parent) {
        return Spawn(templateName, parent).Get<T>();
    }

    // Switches the object off and ends its tasks and tweens. One that is idle already is left alone, and one
    // that no pool spawned is destroyed.
    static void Despawn(Object& object);
    // How many instances of the template are out of the pool.
    int SpawnedCount(const std::string& templateName) const;

private:
    class Ticket;

    std::unordered_map<std::string, std::vector<Handle<Object>>> _idle;
    std::vector<Handle<Object>> _instances;
};

}  // namespace Engine
