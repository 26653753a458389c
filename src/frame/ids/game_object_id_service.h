// Finds an object of the scene by a stable id, as the tutorials do.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"

namespace Engine {
class Object;
}

namespace Orvane {

// It owns nothing. Ids are case-sensitive, and each stays with the first object that asked for it.
class IGameObjectIdService {
public:
    using Entries = Engine::OrderedMap<std::string, Engine::Handle<Engine::Object>>;

    virtual ~IGameObjectIdService() = default;

    virtual void Register(const std::string& id, Engine::Object& object) = 0;
    // These two go by the IdComponents on the object itself.
    virtual void Register(Engine::Object& object) = 0;
    virtual void Unregister(Engine::Object& object) = 0;
    virtual void Unregister(const std::string& id) = 0;

    // Null when the id is not registered.
    virtual Engine::Object* TryGet(const std::string& id) const = 0;

    virtual Entries::const_iterator begin() const = 0;
    virtual Entries::const_iterator end() const = 0;
};

class GameObjectIdService final : public IGameObjectIdService, public Engine::Tracked {
public:
    void Register(const std::string& id, Engine::Object& object) override;
    void Register(Engine::Object& object) override;
    void Unregister(Engine::Object& object) override;
    void Unregister(const std::string& id) override { _gameObjects.erase(id); }
    Engine::Object* TryGet(const std::string& id) const override;

    Entries::const_iterator begin() const override { return _gameObjects.begin(); }
    Entries::const_iterator end() const override { return _gameObjects.end(); }

private:
    Entries _gameObjects;
};

}  // namespace Orvane
