// The root of the scene tree: it calls the components' hooks and carries out destruction.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace Engine {

class Stage final : public System {
public:
    Stage();
    ~Stage() override;

    // Its children are the top-level objects, of the current scene and kept across scenes.
    static Object& Root();

    void Tick(Phase phase) override;
    void Shutdown() override;

    // Destroys now what was marked. Never from inside a hook or a task: the loop does it every frame.
    void FlushDestroyed();

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void StartNewcomers();
    void Update(bool Component::* wants, void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& hook);
    // False when there was no component left to dismiss.
    bool DismissRemaining(std::vector<Handle<Object>>& objects,
                          const std::vector<Handle<Component>>& components);
    void Dismiss(const std::vector<Component*>& components);
    void Free(const std::vector<Handle<Object>>& objects, const std::vector<Handle<Component>>& components);

    std::unique_ptr<Object> _root;
    std::vector<Handle<Component>> _newcomers;
    std::vector<Handle<Component>> _updated;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    Subscriptions _subscriptions;
};

}  // namespace Engine
