// A piece of behaviour on an object, called by the frame loop through its hooks.
#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tasks/task.h"

namespace Engine {

class Object;
class Transform;

// Made by `Object::Add`. Its object is known from `OnCreate` on, not yet in the constructor. A hook's
// exception is logged and the frame goes on.
class Component : public Tracked {
public:
    Object& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isAwake; }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Tasks go on while the component is disabled. They end when it is destroyed or returns to a pool.
    TaskScope& Tasks() { return _tasks; }
    CancellationToken DestroyToken() { return _tasks.Token(); }

    template <class T>
    void Start(Task<T> task) {
        _tasks.Start(std::move(task));
    }

    // Wraps a callback so that it does nothing once the component's tasks have ended.
    template <class Callback>
    auto Guard(Callback callback) {
        return _tasks.Guard(std::move(callback));
    }

    // Keeps a subscription until the component is destroyed.
    void Keep(Subscription subscription) { _subscriptions += std::move(subscription); }

protected:
    // Inside `Add`, whether or not the object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update, and before the first drawing if enabled ahead of the late update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // After the tasks have ended. Whatever is destroyed with it is still there to be touched.
    virtual void OnDestroy() {}

    // These reach a component only while it is active and enabled.
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    virtual void OnRectChanged() {}
    // A child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}
    // The object, or one above it, was given another parent.
    virtual void OnParentChanged() {}

private:
    friend class Object;
    friend class Stage;
    friend class Transform;

    // Override these freely. The defaults take the component off the list, so that it costs nothing.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    void Call(void (Component::*hook)());
    void RefreshAwake();

    Object* _object = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _isListed = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    Subscriptions _subscriptions;
    TaskScope _tasks;
};

}  // namespace Engine
