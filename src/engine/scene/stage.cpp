/*
 * Drives the components of the object tree through a frame and removes what was marked for
 * destruction. Update and LateUpdate start the newcomers first and then call their hook on the
 * listed components; Cleanup carries out the destruction and trims that list. Destruction has two
 * halves: the dying components get their last hooks while the whole group still exists, and then
 * the group is unlinked and deleted. The lists hold handles, which read as null once expired, so
 * an entry may outlast what it points to.
 */
#include "engine/scene/stage.h"

#include <algorithm>

namespace Engine {

Stage::Stage() : _root(new Object(*this, "Root")) {
    Runtime& runtime = Runtime::Current();
    _subscriptions += runtime.OnPauseChanged.Subscribe([this](bool isPaused) {
        Broadcast([=](Component& component) { component.OnPauseChanged(isPaused); });
    });
    _subscriptions += runtime.OnFocusChanged.Subscribe([this](bool hasFocus) {
        Broadcast([=](Component& component) { component.OnFocusChanged(hasFocus); });
    });
    _subscriptions += runtime.OnQuit.Subscribe([this] { Broadcast(&Component::OnQuit); });
}

// What was made after the shutdown goes while the lists that its destructors may touch are still there.
Stage::~Stage() {
    // Members end in reverse order of declaration, and `_root` is declared first, so without this
    // line it would go last, after the lists.
    _root.reset();
}

Object& Stage::Root() {
    return *Runtime::Current().Get<Stage>()._root;
}

void Stage::Tick(Phase phase) {
    if (phase == Phase::Update) {
        StartNewcomers();
        Update(&Component::_wantsUpdate, &Component::OnUpdate);
    } else if (phase == Phase::LateUpdate) {
        // Again, so that what was made during Update has had its OnStart before this frame's
        // LateUpdate.
        StartNewcomers();
        Update(&Component::_wantsLateUpdate, &Component::OnLateUpdate);
    } else if (phase == Phase::Cleanup) {
        FlushDestroyed();
        // Trimmed here and not in `Update`, whose indices must hold during a pass. Clearing
        // `_isListed` lets `Enlist` add the component again later.
        std::erase_if(_updated, [](const Handle<Component>& component) {
            if (!component) return true;
            component->_isListed =
                component->_isAwake && (component->_wantsUpdate || component->_wantsLateUpdate);
            return !component->_isListed;
        });
    }
}

// The scene goes before what was kept across scenes, as it would in a scene change.
void Stage::Shutdown() {
    for (Object* object : _root->Children()) {
        if (!object->IsKeptAcrossScenes()) object->Destroy();
    }
    FlushDestroyed();
    // OnDestroy hooks may make new top-level objects, so one round may not empty the root.
    while (_root->ChildCount() > 0) {
        _root->DestroyChildren();
        FlushDestroyed();
    }
}

void Stage::FlushDestroyed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Taken out first: what the hooks mark from here on lands in fresh lists, for the next
        // round of the outer loop.
        auto objects = std::exchange(_doomedObjects, {});
        const auto components = std::exchange(_doomedComponents, {});
        // Hooks may add to a dying object, so this repeats until none has been missed.
        while (DismissRemaining(objects, components)) {
        }
        Free(objects, components);
    }
}

bool Stage::DismissRemaining(std::vector<Handle<Object>>& objects,
                             const std::vector<Handle<Component>>& components) {
    std::vector<Object*> branches;
    for (const auto& top : objects) {
        if (top) std::ranges::copy(top->Subtree(), std::back_inserter(branches));
    }
    std::vector<Component*> dying;
    const auto add = [&](Component* component) {
        // The flag is set as the component is collected, so one reached both through its object
        // and by itself, or in a later round, is dismissed once.
        if (component && !std::exchange(component->_isDying, true)) dying.push_back(component);
    };
    for (const Object* object : branches) {
        for (const auto& component : object->_components) add(component.get());
    }
    for (const auto& component : components) add(component.Get());
    Dismiss(dying);

    // It is too late for a hook to save an object by moving it: its components have ended.
    for (Object* object : branches) {
        // An object that a hook moved out of its dying branch is no longer covered by the branch's
        // top, so it joins the list as a top of its own.
        if (object->IsDestroying()) continue;
        object->_isDoomed = true;
        objects.emplace_back(object);
    }
    return !dying.empty();
}

// Each step is taken by all before the next, so that no hook meets a neighbour that is further gone.
void Stage::Dismiss(const std::vector<Component*>& components) {
    const auto endTasks = [&] {
        for (auto component = components.rbegin(); component != components.rend(); ++component) {
            (*component)->Tasks().EndAll();
        }
    };
    for (Component* component : components) component->RefreshAwake();
    endTasks();
    for (Component* component : components) component->Call(&Component::OnDestroy);
    for (Component* component : components) component->_subscriptions.Clear();
    // A second time, for tasks begun since the first, such as by an OnDestroy.
    endTasks();
}

void Stage::Free(const std::vector<Handle<Object>>& objects,
                 const std::vector<Handle<Component>>& components) {
    for (const auto& object : objects) {
        if (object) object->EndTasks();
    }

    std::vector<Handle<Object>> parents;
    std::vector<std::unique_ptr<Object>> freedObjects;
    std::vector<std::unique_ptr<Component>> freedComponents;
    for (const auto& component : components) {
        if (!component) continue;
        auto& siblings = component->_object->_components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        freedComponents.push_back(std::move(*place));
        siblings.erase(place);
        // Any further entry for this component now reads as null and is skipped above.
        component->ExpireHandles();
    }
    for (const auto& handle : objects) {
        if (!handle) continue;
        // `freedObjects` owns the object from here on. If a parent and its child are both listed,
        // the child is either taken out first by itself or expired with the parent's subtree and
        // skipped, so it is deleted once in either order.
        Object& top = *freedObjects.emplace_back(handle.Get());
        parents.emplace_back(top._parent);
        top.LeaveParent();
        for (Object* object : top.Subtree()) {
            object->ExpireHandles();
            for (const auto& component : object->_components) component->ExpireHandles();
        }
    }
    // Components that were doomed alone go first, while the objects they belonged to still exist.
    freedComponents.clear();
    freedObjects.clear();

    // Told last, when the children are gone. A parent that was itself freed reads as null. One
    // that lost three listed children is told three times.
    for (const auto& parent : parents) {
        if (parent) parent->Notify(&Component::OnChildrenChanged);
    }
}

void Stage::Enlist(Component& component) {
    // A component may be listed twice before it starts; `_isStarted` keeps OnStart to one call.
    if (!component._isStarted) _newcomers.emplace_back(component);
    const bool wantsCalls = component._wantsUpdate || component._wantsLateUpdate;
    if (wantsCalls && !std::exchange(component._isListed, true)) _updated.emplace_back(component);
}

// Works on a detached list, because an OnStart may enlist more, and repeats until none are left.
// One that is not awake is dropped and starts only after being enlisted again.
void Stage::StartNewcomers() {
    while (!_newcomers.empty()) {
        for (const auto& component : std::exchange(_newcomers, {})) {
            if (component && component->_isAwake && !std::exchange(component->_isStarted, true)) {
                component->Call(&Component::OnStart);
            }
        }
    }
}

void Stage::Update(bool Component::* wants, void (Component::*hook)()) {
    // By index, since a hook may enlist components and so reallocate the list. The count is fixed
    // beforehand: what is added during the pass waits for the next one.
    for (std::size_t i = 0, count = _updated.size(); i < count; ++i) {
        Component* component = _updated[i].Get();
        if (component && component->_isAwake && component->_isStarted && component->*wants)
            component->Call(hook);
    }
}

void Stage::Broadcast(const std::function<void(Component&)>& hook) {
    for (Component* component : _root->FindAllInChildren<Component>()) {
        // Checked at its turn, as an earlier hook may have put the component to sleep.
        if (component->_isAwake) RunReporting("an application hook", [&] { hook(*component); });
    }
}

}  // namespace Engine
